#include "sdk/services/configurator/ConfigDiffController.h"

#include "engine/core/Ref.h"
#include "engine/core/Strings.h"
#include "engine/os/Device.h"
#include "engine/prefs/Prefs.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/files/FileUtility.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/text/CultureInfo.h"
#include "sdk/services/configurator/WebConfiguratorConfigNode.h"
#include "sdk/services/privacy/IConsentService.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"

namespace Velmora::WebConfigurator {
namespace {

using engine::Prefs;
using Privacy::ConsentType;
using Privacy::IConsentService;
using Utility::FileUtility;

constexpr auto kCacheDirectory = Utility::TargetDirectory::PersistentDataPath;

bool WasLegalConsentAsked() {
    const auto consent = Core::GetService<IConsentService>();
    return consent && consent->DidAskForConsent(ConsentType::Legal);
}

}  // namespace

bool TesterModeController::IsTesterModeEnabled() {
    return Prefs::GetInt(TesterModePrefKey) == 1;
}

void TesterModeController::SetIsTesterModeEnabled(bool enabled) {
    Prefs::SetBool(TesterModePrefKey, enabled);
}

std::string ConfigDiffCache::GetCachedConfigDiff() {
    return FileUtility::ReadTextFile(DiffCacheFilePath, kCacheDirectory).value_or("");
}

void ConfigDiffCache::SaveConfigDiffCache(const std::string& configDiff) {
    FileUtility::WriteTextFile(DiffCacheFilePath, configDiff, kCacheDirectory);
}

void ConfigDiffCache::ClearCache() {
    FileUtility::DeleteFile(DiffCacheFilePath, kCacheDirectory);
}

void ConfigHandlerFirebaseFallback::Initialize(Action send) {
    const auto remote = Core::GetService<Firebase::IFirebaseRemoteConfigService>();
    if (!remote) {
        return Log::ErrorFormat("Firebase fallback is enabled, but implementation of '{0}' could not be found.",
                                "IFirebaseRemoteConfigService");
    }
    remote->FetchRemoteConfig(
        [send](const Firebase::RemoteValues& values) {
            constexpr const char* kKey = FirebaseRemoteConfigParameterName;
            if (!values->contains(kKey) || Firebase::IsRemoteFlagOn(values, kKey)) send();
        },
        {});
}

bool ConfigDiffCancellationHandler::CancelDiffIfRequested(const std::string& diffContent) {
    if (!std::exchange(CancelNextExperimentDiff, false)) return false;
    const engine::JsonValue diff = engine::JsonValue::TryParse(diffContent).value_or(engine::JsonValue());
    const engine::JsonValue& info = diff[RemoteDiffConfigNode::ConfigKey];
    const std::string experimentUuid = info["experimentUuid"].AsString();
    const std::string diffUuid = info["diffUuid"].AsString();

    if (!info.IsObject()) {
        Log::Info("Diff info property not found in diff");
    } else if (experimentUuid.empty()) {
        Log::Info("Experiment UUID not found in diff");
    } else if (experimentUuid == RemoteDiffConfigNode::Current()->experimentUuid) {
        Log::Info("Experiment diff was downloaded previously. Will not cancel application");
    } else {
        ConfigDiffDownload::CancelDiffDistribution(experimentUuid, diffUuid, [=] {
            Log::InfoFormat("Diff distribution canceled for experiment '{0}' diff '{1}'", experimentUuid, diffUuid);
        });
        return true;
    }
    return false;
}

ConfigDiffController::ConfigDiffController() : isNewUser_(!Prefs::HasKey(NewUserParameterPrefKey)) {
    if (isNewUser_) Prefs::SetInt(NewUserParameterPrefKey, 1);
}

void ConfigDiffController::DownloadConfigDiff(DiffCallback callback) {
    if (callback) pendingCallbacks_.Add(std::move(callback));
    if (std::exchange(isDownloading_, true)) {
        return Log::Info("Web Configurator Remote Config Handler config download already in progress");
    }
    const bool waits = WebConfiguratorConfigNode::Current()->waitForConsentBeforeDiffDownload;
    if (waits && Core::GetService<IConsentService>() && !WasLegalConsentAsked()) return WaitForConsent();
    PassFallbackGate();
}

// A failed ask counts as asked too.
void ConfigDiffController::WaitForConsent() {
    Log::Info("Web Configurator Remote Config Handler waiting for consent");
    IConsentService& consent = *Core::GetService<IConsentService>();
    const auto goOnIfAsked = [this, &consent](const auto&) {
        if (!consent.DidAskForConsent(ConsentType::Legal)) return;
        consent.ConsentChanged.RemoveAll(this);
        consent.AskForConsentFailed.RemoveAll(this);
        PassFallbackGate();
    };
    consent.ConsentChanged.Add(this, goOnIfAsked);
    consent.AskForConsentFailed.Add(this, goOnIfAsked);
}

void ConfigDiffController::PassFallbackGate() {
    if (!WebConfiguratorConfigNode::Current()->enableFirebaseFallback) return SendRequest();
    Log::Info("Web Configurator Remote Config Handler waiting for firebase fallback");
    ConfigHandlerFirebaseFallback::Initialize([self = engine::Ref(this)] {
        if (self) self->SendRequest();
    });
}

void ConfigDiffController::SendRequest() {
    const auto node = WebConfiguratorConfigNode::Current();
    const WebRequestConfiguration& web = node->webRequestConfiguration;
    if (web.requestUrl.empty() || web.getDiffEndpoint.empty()) {
        Log::Error("Cannot download remote config. Remote Config Service url is not set up. Check config.");
        return Finish(false, {});
    }
    const std::string platform = node->PlatformName();
    Log::InfoFormat(
        "Web Configurator Remote Config Handler sending get diff request to '{0}' for platform '{1}' and version '{2}'",
        web.requestUrl, platform, node->ApplicationVersionName());
    const DiffCallback finished = [self = engine::Ref(this)](bool success, const std::string& content) {
        if (self) self->OnConfigDiffDownloadFinished(success, content);
    };

    if (const std::string uuid = node->GetVersionConfigUuid(platform); !uuid.empty()) {
        const GetDiffByVersionConfigRequestPayload payload{DescribePlayer(), uuid};
        return ConfigDiffDownload::GetDiff(web.getDiffEndpoint, payload.ToJson(), finished);
    }
    Log::Warning(
        "Using less efficient request for downloading diff. Make sure version config is correctly set up in "
        "'ConfigServiceConfigNode' for current version and platform");
    const StringMap platformIds = node->PlatformNamesMappings();
    if (!platformIds.contains(platform)) {
        Log::ErrorFormat("Cannot download config diff. Platform '{0}' is not supported", platform);
        return finished(false, "Unsupported platform");
    }
    const GetDiffByVersionNameRequestPayload payload{DescribePlayer(), node->panelApplicationId,
                                                     platformIds.at(platform), node->ApplicationVersionName()};
    ConfigDiffDownload::GetDiff(web.getDiffByNameEndpoint, payload.ToJson(), finished);
}

GetDiffRequestPayload ConfigDiffController::DescribePlayer() const {
    const auto diff = RemoteDiffConfigNode::Current();
    GetDiffRequestPayload payload{
        .playerSeed = ConfigDiffDownload::PlayerSeed(),
        .hasConsent = WasLegalConsentAsked(),
        .parameters = {{TesterModeParameterName, TesterModeController::IsTesterModeEnabled() ? "true" : "false"}},
        .experimentInfo = {.experimentUuid = diff->experimentUuid, .experimentDiffUuid = diff->diffUuid}};
    if (payload.hasConsent) {
        payload.parameters.emplace_back("os-version", engine::Device::OperatingSystem());
        payload.parameters.emplace_back("culture", engine::ToLower(CultureInfo::Current().TwoLetterISOLanguageName()));
        payload.parameters.emplace_back("country", engine::ToLower(RegionInfo::Current().TwoLetterISORegionName));
        payload.parameters.emplace_back(NewUserParameterName, isNewUser_);
    }
    return payload;
}

void ConfigDiffController::OnConfigDiffDownloadFinished(bool success, std::string content) {
    Log::InfoFormat("Web Configurator Remote Config Handler get diff request result in success = '{0}'", success);
    if (success && cancellationHandler.CancelDiffIfRequested(content)) {
        Log::Info("Web Configurator Remote Config Handler get diff request cancelled");
        content = ConfigDiffCache::GetCachedConfigDiff();
    }
    Finish(success, content);
}

void ConfigDiffController::Finish(bool success, const std::string& content) {
    isDownloading_ = false;
    isDownloaded_ = success;
    std::exchange(pendingCallbacks_, {}).RaiseGuarded("a configuration download's callback", success, content);
}

}  // namespace Velmora::WebConfigurator
