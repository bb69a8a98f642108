/*
 * Turns keys and raw texts into the text to show, and keeps the last result until something
 * changes. A setter edits an entry and calls MarkDirty, which raises BecameDirty and, outside a
 * batch, runs UpdateValue at once. That asks the localization service, stores the result and
 * raises ValueUpdated. Inside a batch the work waits for the outermost EndBatchEdit or for a call
 * of Value.
 */
#include "sdk/foundation/localization/LocalizedText.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/localization/ILocalizationService.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Localization {

void LocalizedEntry::Describe(engine::TypeBuilder<LocalizedEntry>& type) {
    type.Field("isValueLocalizedStringKey", &LocalizedEntry::isValueLocalizedStringKey)
        .Field("localizedStringKey", &LocalizedEntry::localizedStringKey)
        .Field("rawString", &LocalizedEntry::rawString);
}

void LocalizedEntry::Set(std::string text, bool isKey) {
    isValueLocalizedStringKey = isKey;
    (isKey ? localizedStringKey : rawString) = std::move(text);
}

std::string LocalizedEntry::GetTranslatedString() const {
    const auto service = Core::GetService<ILocalizationService>();
    // A raw text comes back as it is, with or without a service.
    if (!service || !isValueLocalizedStringKey) return Untranslated();
    std::string translated;
    service->TryGetString(localizedStringKey, translated);
    return translated;
}

void LocalizedText::Describe(engine::TypeBuilder<LocalizedText>& type) {
    type.Field("localizedEntry", &LocalizedText::localizedEntry)
        .Field("localizedTextParams", &LocalizedText::localizedTextParams);
}

LocalizedText::LocalizedText(std::string value, bool isValueLocalizedStringKey, std::vector<Entry> parameters)
    : LocalizedText(std::make_shared<LocalizedEntry>(std::move(value), isValueLocalizedStringKey),
                    std::move(parameters)) {}

// Reading inside a batch works the value out at once and clears the flag, so EndBatchEdit then
// stays silent unless another change follows.
const std::string& LocalizedText::Value() {
    if (isDirty_) UpdateValue();
    return value_;
}

std::vector<std::string> LocalizedText::Parameters() const {
    std::vector<std::string> texts;
    // A null entry still takes its place as "", or the later texts would move to the wrong {n}.
    for (const Entry& parameter : localizedTextParams)
        texts.push_back(parameter ? parameter->GetTranslatedString() : "");
    return texts;
}

void LocalizedText::EndBatchEdit() {
    batchEditingSemaphore_.Release();
    if (isDirty_ && batchEditingSemaphore_.IsUnlocked()) UpdateValue();
}

void LocalizedText::MarkDirty() {
    isDirty_ = true;
    // The flag is already set here, so a handler that reads Value gets the new text.
    BecameDirty();
    if (batchEditingSemaphore_.IsUnlocked()) UpdateValue();
}

void LocalizedText::SetText(std::optional<std::string> text, bool isKey) {
    if (!text)
        Log::WarningFormat("Setting null reference as a {0}. Make sure this was intended!", isKey ? "key" : "text");
    if (!localizedEntry) localizedEntry = std::make_shared<LocalizedEntry>();
    // The entry is changed in place: another LocalizedText that holds the same pointer is not
    // marked dirty by this.
    localizedEntry->Set(text.value_or(""), isKey);
    MarkDirty();
}

void LocalizedText::SetParameter(int index, std::string text, bool isKey) {
    if (index < 0) return Exceptions::Throw(ArgumentException("Index has to be greater than 0"));
    // Index 2 on an empty list makes three slots, and the loop below gives slots 0 and 1 an entry
    // with an empty key.
    if (index >= std::ssize(localizedTextParams)) localizedTextParams.resize(index + 1);
    for (Entry& parameter : localizedTextParams) {
        if (!parameter) parameter = std::make_shared<LocalizedEntry>();
    }
    localizedTextParams[index]->Set(std::move(text), isKey);
    MarkDirty();
}

void LocalizedText::UpdateValue() {
    // The pointer is public and may have been set to null, but Translate dereferences it.
    if (!localizedEntry) localizedEntry = std::make_shared<LocalizedEntry>();
    const auto service = Core::GetService<ILocalizationService>();
    value_ = service ? Translate(*service) : localizedEntry->Untranslated();
    // Cleared before the event, so a handler that reads Value does not start another update.
    isDirty_ = false;
    ValueUpdated();
}

// Raw "{0} of {1}" with "3" and "5" gives "3 of 5". If formatting throws, the error is logged and
// the last line returns the text with its places unfilled.
std::string LocalizedText::Translate(const ILocalizationService& service) const {
    const LocalizedEntry& entry = *localizedEntry;
    const std::vector<std::string> parameters = Parameters();
    if (!parameters.empty()) {
        try {
            if (entry.isValueLocalizedStringKey) return service.GetStringFormat(entry.localizedStringKey, parameters);
            return engine::FormatList(entry.rawString,
                                      std::vector<engine::FormatArgument>(parameters.begin(), parameters.end()));
        } catch (const engine::FormatError& error) {
            Log::ErrorFormat(
                "Incorrect parameters count ({0}) in LocalizedText using localized string key \"{1}\". FormatException "
                "message: {2}",
                parameters.size(), entry.localizedStringKey, error.what());
        }
    }
    return entry.isValueLocalizedStringKey ? service.GetString(entry.localizedStringKey) : entry.rawString;
}

}  // namespace Velmora::Localization
