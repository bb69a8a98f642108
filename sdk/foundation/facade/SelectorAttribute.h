#pragma once

#include <string>
#include <vector>

namespace engine {
class Type;
}

namespace Velmora {

// Makes an inspector offer a text field's value as a choice. The choices of this base are left to the authoring tools.
struct SelectorAttribute {
    virtual ~SelectorAttribute() = default;

    // The texts shown, and the texts that they write into the field.
    virtual std::vector<std::string> Elements() const { return {}; }
    virtual std::vector<std::string> InsertElements() const { return Elements(); }

    bool DisplayLabel = true;
    bool AllowEmpty = false;
    bool AllowManualInput = false;
    bool AllowSearch = true;
    bool SearchCaseSensitive = false;
    std::string EmptyLabel = "<Empty>";
    std::string UndefinedItemsWarning = "No items found";
};

// Offers the concrete classes that derive from a type.
struct TypeSelectorAttribute : SelectorAttribute {
    explicit TypeSelectorAttribute(const engine::Type& baseType) : BaseType(&baseType) { AllowSearch = false; }

    std::vector<std::string> Elements() const override;
    std::vector<std::string> InsertElements() const override;

    const engine::Type* BaseType;
    const engine::Type* ExcludeDerivingFrom = nullptr;
    bool IncludeBaseType = false;
    bool ShortenTypeNames = false;
    // The full names found last.
    mutable std::vector<std::string> AllTypes;
};

struct SceneSelectorAttribute : SelectorAttribute {
    enum class SelectionMode { Name, Path };
    SelectionMode Mode = SelectionMode::Name;
};
struct DataContainerSelectorAttribute : SelectorAttribute {
    std::string NoDataLabel;
};
struct StateSelectorAttribute : SelectorAttribute {};
struct SubStateSelectorAttribute : SelectorAttribute {};
struct CurrencySelectorAttribute : SelectorAttribute {};
struct StoreItemSelectorAttribute : SelectorAttribute {};
struct DataContainerUniqueDataIdentifierSelectorAttribute : SelectorAttribute {};
struct PropertySelectorAttribute : SelectorAttribute {};
struct BannerSelectorAttribute : SelectorAttribute {};
struct InterstitialSelectorAttribute : SelectorAttribute {};
struct VideoSelectorAttribute : SelectorAttribute {};

namespace Localization {
struct LanguageSelectorAttribute : SelectorAttribute {};
struct LocalizedStringIdentifierSelectorAttribute : SelectorAttribute {};
struct [[deprecated(
    "LocaleSelectorAttribute is obsolete and will be removed in the future. Use "
    "LocalizedStringIdentifierSelectorAttribute instead.")]] LocaleSelectorAttribute
    : LocalizedStringIdentifierSelectorAttribute {};
}  // namespace Localization

}  // namespace Velmora
