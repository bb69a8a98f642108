#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "sdk/foundation/utility/Semaphore.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Velmora::Localization {

class ILocalizationService;

// One text, given as a key or as it stands. Without a localization service a key is its own translation.
class LocalizedEntry {
public:
    static void Describe(engine::TypeBuilder<LocalizedEntry>& type);

    LocalizedEntry() = default;
    explicit LocalizedEntry(std::string text, bool isKey = true) { Set(std::move(text), isKey); }
    virtual ~LocalizedEntry() = default;

    // Switches to that mode and leaves the other mode's text alone.
    void Set(std::string text, bool isKey);
    const std::string& Untranslated() const { return isValueLocalizedStringKey ? localizedStringKey : rawString; }
    std::string GetTranslatedString() const;
    std::string Value() const { return GetTranslatedString(); }

    bool isValueLocalizedStringKey = true;
    std::string localizedStringKey;
    std::string rawString;
};

// A text with parameters for its places {0}, {1} and so on. Its value is worked out after each change, or once at the
// end of a batch of changes.
class LocalizedText {
public:
    using Entry = std::shared_ptr<LocalizedEntry>;
    static void Describe(engine::TypeBuilder<LocalizedText>& type);

    LocalizedText() = default;
    explicit LocalizedText(std::string value, bool isValueLocalizedStringKey = true,
                           std::vector<Entry> parameters = {});
    LocalizedText(std::string localizedStringKey, std::vector<Entry> parameters)
        : LocalizedText(std::move(localizedStringKey), true, std::move(parameters)) {}
    explicit LocalizedText(Entry entry, std::vector<Entry> parameters = {})
        : localizedEntry(std::move(entry)), localizedTextParams(std::move(parameters)) {}

    // Reading. ToString gives the last value without bringing it up to date.
    const std::string& Value();
    const std::string& ToString() const { return value_; }
    std::vector<std::string> Parameters() const;

    // Changing. A missing text is stored as "" with a warning; a parameter beyond the list extends it.
    void SetLocalizedStringKey(std::optional<std::string> key) { SetText(std::move(key), true); }
    void SetRawString(std::optional<std::string> text) { SetText(std::move(text), false); }
    void SetLocalizedStringParameter(int index, std::string key) { SetParameter(index, std::move(key), true); }
    void SetRawStringParameter(int index, std::string text) { SetParameter(index, std::move(text), false); }
    [[deprecated("SetLocaleKey is obsolete. Use SetLocalizedStringKey instead.")]]
    void SetLocaleKey(std::optional<std::string> key) {
        SetLocalizedStringKey(std::move(key));
    }
    [[deprecated("SetLocaleKeyParameter is obsolete. Use SetLocalizedStringParameter instead.")]]
    void SetLocaleKeyParameter(int index, std::string key) {
        SetLocalizedStringParameter(index, std::move(key));
    }

    // Batches nest.
    void BeginBatchEdit() { batchEditingSemaphore_.Raise(); }
    void EndBatchEdit();
    void MarkDirty();

    engine::Delegate<> BecameDirty;
    engine::Delegate<> ValueUpdated;

    // Call MarkDirty after changing these directly.
    Entry localizedEntry = std::make_shared<LocalizedEntry>();
    std::vector<Entry> localizedTextParams;

private:
    void SetText(std::optional<std::string> text, bool isKey);
    void SetParameter(int index, std::string text, bool isKey);
    void UpdateValue();
    std::string Translate(const ILocalizationService& service) const;

    Semaphore batchEditingSemaphore_;
    std::string value_;
    bool isDirty_ = true;
};

}  // namespace Velmora::Localization
