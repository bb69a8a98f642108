#pragma once

#include "engine/core/Delegate.h"
#include "sdk/services/configurator/ConfigDiffDownload.h"

namespace Velmora::WebConfigurator {

// Whether the service is told that this player is a tester.
struct TesterModeController {
    static constexpr const char* TesterModePrefKey = "remoteConfigTesterMode";

    static bool IsTesterModeEnabled();
    static void SetIsTesterModeEnabled(bool enabled);
};

// The last diff that was downloaded, in a file.
struct ConfigDiffCache {
    static constexpr const char* DiffCacheFilePath = "WebConfiguratorDiffCache";

    // Empty if there is none.
    static std::string GetCachedConfigDiff();
    static void SaveConfigDiffCache(const std::string& configDiff);
    static void ClearCache();
};

// Lets a remote value forbid the download.
struct ConfigHandlerFirebaseFallback {
    static constexpr const char* FirebaseRemoteConfigParameterName = "ENABLE_TARNWICK_REMOTE_CONFIG";

    // Runs the action if a fetch shows the value to be missing or on, and else never.
    static void Initialize(Action send);
};

// Takes the player out of a new experiment that attribution could not be told of.
class ConfigDiffCancellationHandler {
public:
    // Tells whether it cancelled. The request holds for this one diff either way.
    bool CancelDiffIfRequested(const std::string& diffContent);

    bool CancelNextExperimentDiff = false;
};

// Decides when the diff is asked for, and what the service is told about the player.
class ConfigDiffController : public engine::Object {
public:
    static constexpr const char* TesterModeParameterName = "tester-mode";
    static constexpr const char* NewUserParameterName = "new-user";
    static constexpr const char* NewUserParameterPrefKey = "webConfiguratorNewUser";

    ConfigDiffController();

    // A call during a download gets that download's result.
    void DownloadConfigDiff(DiffCallback callback);
    bool IsDownloading() const { return isDownloading_; }
    // Whether the last one succeeded.
    bool IsDownloaded() const { return isDownloaded_; }

    ConfigDiffCancellationHandler cancellationHandler;

private:
    void WaitForConsent();
    void PassFallbackGate();
    void SendRequest();
    GetDiffRequestPayload DescribePlayer() const;
    void OnConfigDiffDownloadFinished(bool success, std::string content);
    void Finish(bool success, const std::string& content);

    bool isNewUser_;
    bool isDownloading_ = false;
    bool isDownloaded_ = false;
    engine::Delegate<bool, const std::string&> pendingCallbacks_;
};

}  // namespace Velmora::WebConfigurator
