/*
 * Adds the foundation's types to the engine's registry, which has to happen before a ServicePlan
 * is built, because the plan finds services by searching the registered types.
 */
#include "sdk/foundation/core/RegisterCoreTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Node.h"
#include "sdk/foundation/activity/ActivityService.h"
#include "sdk/foundation/core/StartupConfig.h"
#include "sdk/foundation/facade/EventCommands.h"
#include "sdk/foundation/facade/IPluginsService.h"
#include "sdk/foundation/facade/IUIService.h"
#include "sdk/foundation/facade/OptionalServices.h"
#include "sdk/foundation/host/ComponentWatcher.h"
#include "sdk/foundation/host/EngineHostService.h"
#include "sdk/foundation/host/InputService.h"
#include "sdk/foundation/localization/ILocalizationService.h"
#include "sdk/foundation/localization/WindowContents.h"

namespace Velmora {

void RegisterCoreTypes(engine::TypeRegistry& registry) {
    registry.Add<Initialization::ServicesFacadeConfigNode, Initialization::DiagnosticsConfig>();
    // An interface alone gives the plan nothing to start, so these services are registered
    // together with a class.
    registry.Add<Engine::IEngineHostService, Engine::EngineHostService>();
    registry.Add<IActivityService, ActivityService, ActivityConfig>();
    registry.Add<Input::IInputService, Input::InputService, Input::InputConfig>();
    // No class is named beside these interfaces. Where one carries a type key, the plan skips it
    // as long as neither the configuration nor the default yields a type.
    registry.Add<Data::IDataService, States::IStateService, Advertisements::IAdvertsService, Audio::IAudioService,
                 Localization::ILocalizationService, Plugins::IPluginsService, Store::IStoreService, UI::IUIService,
                 IDateTimeProviderService>();

    // Each instantiation of a template is a type of its own, so this entry covers SmartProperty
    // for strings alone.
    registry.Add<ISmartProperty, SmartProperty<std::string>, IExternalUpdateController, IExternalUpdateNotifier>();
    registry.Add<Localization::LocalizedEntry, Localization::LocalizedText, UI::LabelText, UI::LabelContent,
                 UI::MessageDialogContent>();
    registry
        .Add<ComponentWatcher, Data::SetStringPropertyParam, Data::SetBoolPropertyParam, Localization::LanguageParam>();
}

}  // namespace Velmora
