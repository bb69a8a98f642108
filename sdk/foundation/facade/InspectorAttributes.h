#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Type;
}

// Hints to the authoring tools, given to a field or a method in its class's Describe. The running game ignores them.
namespace Velmora {

// Offers the entries of another field's list.
struct SelectFromContentAttribute {
    enum class SelectionMode { Content, Index };

    std::string FieldName;
    SelectionMode Mode = SelectionMode::Content;
};

struct AssetPathAttribute {
    const engine::Type* ObjectType = nullptr;
    bool ConsumeDragAndDropEvent = false;
    bool IncludeExtension = false;
    std::string StripFromPath;
    std::vector<std::string> SearchedDirectories;
    bool AllowEmpty = false;
    bool AllowSearch = true;
};

struct ColoredHeaderAttribute {
    // The "#" may be left out. Throws on anything that is no colour.
    void SetHexColor(std::string_view text);

    std::string Label;
    engine::Color Color;
};

struct ListDrawerConfigurationAttribute {
    bool IncludeElementsCount = false;
    bool IncludeSearchBar = false;
    int ItemsPerPage = 0;
    bool DrawAddButton = true;
    bool FunctionalButtons = true;
    bool EnableFoldout = true;
    const engine::Type* ModificationHandlerType = nullptr;
};

struct HighlightIfNullOrEmptyAttribute {};
struct TimeSpanFormatAttribute {};
struct DateTimeFormatAttribute {};
struct StreamingAssetsPathAttribute {};
struct ResourceObjectPathAttribute {};
struct TemplatePathAttribute {};
struct DirectoryPathAttribute {};
struct DisplayAsLabelAttribute {};
struct DisableEditAttribute {};
// On a method that event bindings may call.
struct EventMethodAttribute {};

enum class StorePlatform {
    Unknown,
    Any,
    None,
    Apple,
    Android,
    WebGL,
    NintendoSwitch,
    DesktopWindows,
    DesktopMac,
    Steam
};

// On a field whose value is imported from a column of the table of store variants.
struct ImportedId {
    static constexpr const char* Store = "store";
    static constexpr const char* VariantName = "variant_name";
    static constexpr const char* Platform = "variant_platform";

    std::string fieldId;
    StorePlatform storePlatform = StorePlatform::Any;
    bool Optional = false;
};

// On a type that is imported for one store only.
struct ImportedIdPlatformConstraintAttribute {
    StorePlatform storePlatform = StorePlatform::Any;
};

}  // namespace Velmora
