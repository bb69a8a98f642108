/*
 * Describes the service interfaces that an application may fill with its own classes. Each
 * Describe goes through one helper, which records ICoreService as the base, a slot made of a key
 * and a default class name, and the attribute for initialization failures. The class names are
 * plain text, so this code needs no header of those classes, but the compiler does not notice when
 * one is renamed.
 */
#include "sdk/foundation/facade/OptionalServices.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/facade/IPluginsService.h"
#include "sdk/foundation/facade/IStateService.h"
#include "sdk/foundation/facade/IUIService.h"
#include "sdk/foundation/localization/ILocalizationService.h"

namespace Velmora {
namespace {

// Used by the audio, localization, state, store and UI slots; the other four take kMayFail.
constexpr auto kEssential = Initialization::kEssentialService;
// Users of such a slot must cope with its absence, as SetProperty in EventCommands.cpp does when
// Core has no data service.
constexpr Initialization::ServiceInitializationConfigurationAttribute kMayFail{false};

// The one place that builds a slot's description, so an attribute added here reaches all the
// interfaces below.
template <class T>
void DescribeSlot(engine::TypeBuilder<T>& type, std::string_view key, std::string defaultType,
                  Initialization::ServiceInitializationConfigurationAttribute failure) {
    type.template Base<ICoreService>()
        .Attribute(ServiceTypeKeyAttribute::Slot(key, std::move(defaultType)))
        .Attribute(failure);
}

}  // namespace

void IDateTimeProviderService::Describe(engine::TypeBuilder<IDateTimeProviderService>& type) {
    DescribeSlot(type, "dateTimeServiceType", "", kMayFail);
}

void Advertisements::IAdvertsService::Describe(engine::TypeBuilder<IAdvertsService>& type) {
    DescribeSlot(type, "advertsServiceType", "Velmora.Advertisements.AdvertsService", kMayFail);
}

void Audio::IAudioService::Describe(engine::TypeBuilder<IAudioService>& type) {
    DescribeSlot(type, "audioServiceType", "Velmora.Audio.AudioService", kEssential);
}

void Data::IDataService::Describe(engine::TypeBuilder<IDataService>& type) {
    DescribeSlot(type, "dataServiceType", "Velmora.Data.DataService", kMayFail);
}

void Localization::ILocalizationService::Describe(engine::TypeBuilder<ILocalizationService>& type) {
    DescribeSlot(type, "localizationServiceType", "Velmora.Localization.LocalizationService", kEssential);
}

void Plugins::IPluginsService::Describe(engine::TypeBuilder<IPluginsService>& type) {
    // Unlike the other named defaults, this one lies outside its interface's namespace:
    // Velmora.TestPlugins, not Velmora.Plugins.
    DescribeSlot(type, "pluginsServiceType", "Velmora.TestPlugins.TestPluginsService", kMayFail);
}

void States::IStateService::Describe(engine::TypeBuilder<IStateService>& type) {
    DescribeSlot(type, "stateServiceType", "Velmora.States.StateService", kEssential);
}

void Store::IStoreService::Describe(engine::TypeBuilder<IStoreService>& type) {
    DescribeSlot(type, "storeServiceType", "Velmora.Store.StoreService", kEssential);
}

void UI::IUIService::Describe(engine::TypeBuilder<IUIService>& type) {
    DescribeSlot(type, "uiModuleType", "Velmora.UI.UIService", kEssential);
}

}  // namespace Velmora
