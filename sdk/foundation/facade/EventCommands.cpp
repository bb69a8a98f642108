/*
 * Carries out a scene's event bindings by handing the value in a parameter component to a service
 * obtained from Core. The service is looked up again on each call, so a command keeps no state
 * between calls.
 */
#include "sdk/foundation/facade/EventCommands.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/facade/OptionalServices.h"
#include "sdk/foundation/localization/ILocalizationService.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora {
namespace {

// T is deduced from the parameter's base class: a SetStringPropertyParam gives std::string, a
// SetBoolPropertyParam gives bool.
template <class T>
void SetProperty(const Data::SetPropertyParam<T>* param) {
    const auto data = Core::Data();
    if (!param || !data) return;
    // GetProperty gives null for a property of another type, so a bool sent to a text property
    // changes nothing.
    if (const auto property = data->GetProperty<T>(param->propertyKey)) property->SetValue(param->propertyValue);
}

}  // namespace

void Events::EventParameterComponent::Describe(engine::TypeBuilder<EventParameterComponent>& type) {
    type.Field("eventHost", &EventParameterComponent::eventHost);
}

void Data::DataCommands::SetStringProperty(const engine::Ref<SetStringPropertyParam>& param) {
    SetProperty(param.Get());
}

void Data::DataCommands::SetBoolProperty(const engine::Ref<SetBoolPropertyParam>& param) {
    SetProperty(param.Get());
}

void Localization::LanguageParam::Describe(engine::TypeBuilder<LanguageParam>& type) {
    type.Base<EventParameterComponent>().Field("language", &LanguageParam::language);
}

void Localization::LocalizationCommands::SetActiveLanguage(const engine::Ref<LanguageParam>& langParam) {
    const auto service = Core::GetService<ILocalizationService>();
    if (langParam && service) service->SetActiveLanguage(langParam->language);
}

void Localization::LocaleCommands::SetActiveLanguage(const engine::Ref<LanguageParam>& langParam) {
    // The warning comes first, so it is logged even when the argument or the service is absent.
    Log::Warning("LocaleCommands is obsolete and will be removed in the future. Use LocalizationCommands instead.");
    LocalizationCommands::SetActiveLanguage(langParam);
}

}  // namespace Velmora
