#include "sdk/services/configurator/WebConfiguratorAndFirebaseRemoteConfigHandler.h"

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/config/ConfigTools.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/configurator/WebConfiguratorService.h"

namespace Velmora::WebConfigurator {

using Handler = WebConfiguratorAndFirebaseRemoteConfigHandler;
using Firebase::IFirebaseRemoteConfigService;
using Firebase::RemoteValues;

void Handler::Describe(engine::TypeBuilder<Handler>& type) {
    type.Base<IRemoteConfigHandler>();
}

void Handler::Initialize(Action configDownloadedCallback) {
    if (configDownloadedCallback) initializationCallback_.Add(std::move(configDownloadedCallback));
    if (std::exchange(wasInitialized_, true)) {
        return Log::Info("Web Configurator and Firebase Remote Config Handler config already initializing");
    }
    Log::Info("Web Configurator and Firebase Remote Config Handler starting initialization");
    if (Core::IsInitialized()) return Start();
    Core::InitializationSucceeded().Add(this, &Handler::Start);
}

void Handler::Deinitialize(Action callback) {
    Core::InitializationSucceeded().RemoveAll(this);
    if (const auto remote = Core::GetService<IFirebaseRemoteConfigService>())
        remote->RemoteConfigUpdated.RemoveAll(this);
    if (const auto web = Core::GetService<WebConfiguratorService>()) web->ConfigDiffDownloaded.RemoveAll(this);
    if (callback) callback();
}

void Handler::Start() {
    const auto firebaseFinished = [self = engine::Ref(this)](const RemoteValues& values) {
        if (self) self->OnFirebaseFinished(values);
    };
    const auto remote = Core::GetService<IFirebaseRemoteConfigService>();
    if (remote) {
        firebaseDiffKey_ = remote->GetCoreDiffKey();
        remote->RemoteConfigUpdated.Add(
            this, [this](const RemoteValues& values, const auto&) { OnFirebaseFinished(values); });
    } else {
        Log::Warning(
            "Web Configurator and Firebase remote handler could not find Firebase remote config service. It is "
            "recommended to either install Firebase or use another remote config handler.");
    }

    const auto web = Core::GetService<WebConfiguratorService>();
    web->ConfigDiffDownloaded.Add(this, [this](const std::string&) { ApplyThroughService(); });
    web->DownloadConfigDiff([self = engine::Ref(this)](bool success, const std::string&) {
        if (self) self->OnWebFinished(success);
    });
    if (remote) remote->FetchRemoteConfig(firebaseFinished, [firebaseFinished] { firebaseFinished(nullptr); });
}

void Handler::OnWebFinished(bool success) {
    if (!success) ApplyThroughService();
    webConfigDownloadedFinished_ = true;
    CompleteIfDone();
}

void Handler::ApplyThroughService() const {
    if (const auto web = Core::GetService<WebConfiguratorService>()) web->ApplyConfigDiff(GetMergedConfigDiff());
}

void Handler::OnFirebaseFinished(const RemoteValues& values) {
    if (values) ApplyFirebaseConfigDiffCache(values);
    ApplyDiff(GetMergedConfigDiff());
    firebaseConfigDownloadedFinished_ = true;
    CompleteIfDone();
}

void Handler::ApplyFirebaseConfigDiffCache(const RemoteValues& values) {
    const std::string diff = Firebase::FindRemoteValue(values, firebaseDiffKey_).value_or("");
    if (LastDownloadedFirebaseConfigDiff != diff) LastDownloadedFirebaseConfigDiff = diff;
}

void Handler::CompleteIfDone() {
    if (webConfigDownloadedFinished_ && firebaseConfigDownloadedFinished_) std::exchange(initializationCallback_, {})();
}

std::string Handler::GetMergedConfigDiff() const {
    const std::string webDiff = ConfigDiffCache::GetCachedConfigDiff();
    const std::string firebaseDiff = LastDownloadedFirebaseConfigDiff;
    if (firebaseDiff.empty() || firebaseDiff == webDiff) return webDiff;
    if (webDiff.empty()) return firebaseDiff;
    try {
        const auto merged = Json::GetPropertyTreeFromJson(webDiff);
        merged->Update(*Json::GetPropertyTreeFromJson(firebaseDiff));
        return Json::GetJsonFromPropertyTree(*merged);
    } catch (const std::exception& error) {
        // The web diff was checked when it arrived, so it is the one to trust.
        Log::ErrorFormat("Cannot merge the remote diff into the web configurator's: {0}", error);
        return webDiff;
    }
}

void Handler::ApplyDiff(const std::string& configDiff) {
    if (!configDiff.empty()) Config::ConfigTools::ApplyPatch(configDiff, true);
}

}  // namespace Velmora::WebConfigurator
