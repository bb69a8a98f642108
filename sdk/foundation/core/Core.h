#pragma once

#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "sdk/foundation/core/ICoreService.h"

namespace engine {
class Node;
}

// clang-format off
namespace Velmora {
class IActivityService;
class IDateTimeProviderService;
namespace Advertisements { class IAdvertsService; }
namespace Assets { class IAssetsService; }
namespace Audio { class IAudioService; }
namespace Config { class Config; }
namespace Data { class IDataService; }
namespace Engine { class IEngineHostService; }
namespace FilteredLoggerConfigurator { class ILoggerConfiguratorService; }
namespace Initialization { class IRemoteConfigHandler; }
namespace Input { class IInputService; }
namespace Localization { class ILocalizationService; }
namespace Plugins { class IPluginsService; }
namespace States { class IStateService; }
namespace Store { class IStoreService; }
namespace UI { class IUIService; }
}  // namespace Velmora
// clang-format on

// The door to the SDK: its services, its configuration, its start and its end. Main thread only.
class Core {
public:
    // Makes the SDK start by itself between the first scene's OnCreate and OnStart calls.
    static void InstallLoadHooks();

    // Starting is ignored, callback and all, while the SDK is running or starting.
    static void Initialize(Velmora::ResultCallback callback = {});
    static void Deinitialize(Velmora::Action callback = {});
    // As Deinitialize, but leaves the state service and the SDK's scene alone.
    static void ShutDown(bool clearServiceInstances, Velmora::Action callback = {});

    static bool IsInitialized();
    static bool IsInitializing();
    static bool IsDeinitializing();
    static bool IsShuttingDown();

    static engine::Delegate<>& WillInitialize();
    static engine::Delegate<>& InitializationSucceeded();
    static engine::Delegate<>& InitializationFailed();
    static engine::Delegate<>& WillDeinitialize();
    static engine::Delegate<>& Deinitialized();

    // The first service that is a T, or null. During the start it may not be initialised yet.
    template <class T>
    static std::shared_ptr<T> GetService() {
        for (const auto& service : Services()) {
            if (auto match = std::dynamic_pointer_cast<T>(service)) return match;
        }
        return nullptr;
    }
    template <class T>
    [[deprecated("Use GetService.")]] static std::shared_ptr<T> GetModule() {
        return GetService<T>();
    }
    // All of them, in starting order.
    static const std::vector<std::shared_ptr<Velmora::ICoreService>>& Services();

    // Null until the local configuration has been loaded, which is before any service is created.
    static std::shared_ptr<Velmora::Config::Config> Config();
    static std::shared_ptr<Velmora::Initialization::IRemoteConfigHandler> RemoteConfigHandler();
    // The persistent node "Core", made on demand. Its children are destroyed by Deinitialize.
    static engine::Ref<engine::Node> Scene();

    // The services whose class the configuration chooses. Each is null if there is no such class.
    static std::shared_ptr<Velmora::Data::IDataService> Data();
    static std::shared_ptr<Velmora::Engine::IEngineHostService> EngineHost();
    static std::shared_ptr<Velmora::IActivityService> Activity();
    static std::shared_ptr<Velmora::States::IStateService> States();
    static std::shared_ptr<Velmora::Input::IInputService> Input();
    static std::shared_ptr<Velmora::Assets::IAssetsService> Assets();
    static std::shared_ptr<Velmora::Advertisements::IAdvertsService> Adverts();
    static std::shared_ptr<Velmora::Audio::IAudioService> Audio();
    static std::shared_ptr<Velmora::Localization::ILocalizationService> Localization();
    static std::shared_ptr<Velmora::Localization::ILocalizationService> Locale() { return Localization(); }
    static std::shared_ptr<Velmora::Plugins::IPluginsService> Plugins();
    static std::shared_ptr<Velmora::Store::IStoreService> Store();
    static std::shared_ptr<Velmora::UI::IUIService> UI();
    static std::shared_ptr<Velmora::FilteredLoggerConfigurator::ILoggerConfiguratorService> LoggerConfigurator();

    // Routes the platform's back request to the focused window or the state service.
    static void RequestBack();
};
