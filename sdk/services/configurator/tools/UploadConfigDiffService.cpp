/*
 * Posts the text of the last config patch to the configuration server, and lets remote flags
 * decide when that happens. UploadConfig waits for Core, fetches the remote values and acts on two
 * flags that do not depend on each other. The upload flag leads through UploadIfInitialized to
 * SendRequestUploadConfigDiff, which needs both a version uuid and a readable patch file before it
 * sends. A key in Prefs keeps a later fetch from repeating the upload.
 */
#include "sdk/services/configurator/tools/UploadConfigDiffService.h"

#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "sdk/foundation/config/ConfigTools.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/configurator/ConfigDiffDownload.h"
#include "sdk/services/configurator/WebConfiguratorConfigNode.h"
#include "sdk/services/configurator/tools/SecretTestMenu.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"

namespace Velmora::WebConfigurator {

using Config::ConfigTools;
using engine::Prefs;
using Utility::FileUtility;

void UploadConfigDiffService::Describe(engine::TypeBuilder<UploadConfigDiffService>& type) {
    type.Base<CoreService>();
}

void UploadConfigDiffService::UploadIfInitialized() {
    const auto service = Core::GetService<UploadConfigDiffService>();
    // The service may be missing, or be there but not yet initialized; both cases end quietly.
    if (service && service->IsInitialized()) service->SendRequestUploadConfigDiff();
}

void UploadConfigDiffService::SendRequestUploadConfigDiff() const {
    const auto node = WebConfiguratorConfigNode::Current();
    const std::string uuid = node->GetVersionConfigUuid(node->PlatformName());
    // The uuid is the last part of the request path, so without one there is no address to post
    // to.
    if (uuid.empty())
        return Log::Warning("Version Config Uuid is null or empty. Please check ConfigServiceConfigNode.");

    const auto patch = FileUtility::ReadTextFile(ConfigTools::LastPatchFilename, ConfigTools::ConfigTargetDirectory);
    if (!patch) {
        return Log::WarningFormat(
            "Resource \"{0}\" is read as null, please check if file exist.",
            FileUtility::GetGlobalPathToFile(ConfigTools::LastPatchFilename, ConfigTools::ConfigTargetDirectory));
    }
    ConfigDiffDownload::Send("test/upload-config-diff/" + ConfigDiffDownload::PathSegment(uuid),
                             std::make_shared<UploadConfigDiffPayload>(*patch),
                             [](const std::string& url, const Web::WebResponse& response) {
                                 if (response.success) return;
                                 // A code of 0 means that no HTTP status arrived. It logs this
                                 // message as well as the general one below.
                                 if (response.code == 0)
                                     Log::Error("Failed to get response from server ( upload config ).");
                                 Log::ErrorFormat("Failure during uploading config from {0}.\nError: {1}", url,
                                                  response.message);
                             });
}

void UploadConfig::Initialize() {
    if (Core::IsInitialized()) return Start();
    Core::InitializationSucceeded().Add(this, &UploadConfig::Start);
}

void UploadConfig::Start() {
    // Unsubscribes first, so that another success event cannot run Start again. When Initialize
    // calls Start directly there is nothing to remove.
    Core::InitializationSucceeded().RemoveAll(this);
    const auto remote = Core::GetService<Firebase::IFirebaseRemoteConfigService>();
    if (!remote) return;
    remote->FetchRemoteConfig(
        [](const Firebase::RemoteValues& values) {
            if (Firebase::IsRemoteFlagOn(values, FirebaseRemoteConfigParameterSendConfig) &&
                !Prefs::HasKey(ParameterName)) {
                // The key is written before the upload begins, so the next fetch skips this branch
                // even if the flag is still on.
                Prefs::SetString(ParameterName, "UPLOADED");
                UploadConfigDiffService::UploadIfInitialized();
            }
            // No key guards the menu: it is added at each successful fetch made here while the
            // flag is on.
            if (Firebase::IsRemoteFlagOn(values, FirebaseRemoteConfigParameterSecretMenu)) {
                engine::Scene::Add("SecretMenu")->Add<SecretTestMenu>();
            }
        },
        {});
}

}  // namespace Velmora::WebConfigurator
