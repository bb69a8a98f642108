/*
 * Registers the configurator's settings with the type builder and matches an uploaded
 * configuration to the running build. A build is identified by its platform name and version name
 * together: SetVersionConfigUuid stores the id for that pair, and GetVersionConfigUuid gives it
 * back while the pair still fits. Both Current methods look their node up in the shared
 * configuration by its ConfigKey.
 */
#include "sdk/services/configurator/WebConfiguratorConfigNode.h"

#include <algorithm>

#include "engine/os/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/host/Platform.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::WebConfigurator {

void PlatformVersionConfig::Describe(engine::TypeBuilder<PlatformVersionConfig>& type) {
    type.Field("platformName", &PlatformVersionConfig::platformName)
        .Field("versionName", &PlatformVersionConfig::versionName)
        .Field("platformVersionConfigUuid", &PlatformVersionConfig::platformVersionConfigUuid);
}

void WebRequestConfiguration::Describe(engine::TypeBuilder<WebRequestConfiguration>& type) {
    using Web = WebRequestConfiguration;
    type.Field("requestUrl", &Web::requestUrl)
        .Field("getDiffEndpoint", &Web::getDiffEndpoint)
        .Field("getDiffByNameEndpoint", &Web::getDiffByNameEndpoint)
        .Field("cancelExperimentDiffDistributionEndpoint", &Web::cancelExperimentDiffDistributionEndpoint)
        .Field("timeoutSeconds", &Web::timeoutSeconds);
}

// The elements of platformVersionConfigs and the webRequestConfiguration are structs with a
// Describe of their own, so a field added to one of them is registered there and not in this list.
void WebConfiguratorConfigNode::Describe(engine::TypeBuilder<WebConfiguratorConfigNode>& type) {
    using Node = WebConfiguratorConfigNode;
    type.Base<ConfigNode>()
        .Field("platformVersionConfigs", &Node::platformVersionConfigs)
        .Field("useEditorPlatform", &Node::useEditorPlatform)
        .Field("downloadExperimentsInEditor", &Node::downloadExperimentsInEditor)
        .Field("uploadConfigOnBuild", &Node::uploadConfigOnBuild)
        .Field("useCustomVersionName", &Node::useCustomVersionName)
        .Field("customVersionName", &Node::customVersionName)
        .Field("panelApplicationId", &Node::panelApplicationId)
        .Field("webRequestConfiguration", &Node::webRequestConfiguration)
        .Field("waitForConsentBeforeDiffDownload", &Node::waitForConsentBeforeDiffDownload)
        .Field("enableFirebaseFallback", &Node::enableFirebaseFallback);
}

std::shared_ptr<WebConfiguratorConfigNode> WebConfiguratorConfigNode::Current() {
    return Core::Config()->GetConfigNode<WebConfiguratorConfigNode>(ConfigKey);
}

// Amazon and Samsung are keys beside Android, so the three lead to separate ids: android-amazon,
// android-samsung and, for plain Android, android-gp.
StringMap WebConfiguratorConfigNode::PlatformNamesMappings() {
    return {{"iOS", "ios"},
            {"macOS", "macos"},
            {"tvOS", "tvos"},
            {"Android", "android-gp"},
            {"Amazon", "android-amazon"},
            {"Samsung", "android-samsung"},
            {"SamsungTV", "samsung-tv"},
            {"Linux", "linux"},
            {"WindowsStandalone", "windows-standalone"},
            {"WSAPlayer", "wsa-player"},
            {EditorPlatformName, EditorPlatformId}};
}

std::string WebConfiguratorConfigNode::PlatformName() {
    return Platform::CurrentPlatformName();
}

// With useCustomVersionName on, customVersionName is returned even if it is empty; the app's own
// version does not step in.
std::string WebConfiguratorConfigNode::ApplicationVersionName() const {
    return useCustomVersionName ? customVersionName : engine::AppInfo::Version();
}

void WebConfiguratorConfigNode::SetApplicationVersionName(std::string versionName) {
    // Stored even while the switch is off, so the value takes effect if useCustomVersionName is
    // turned on later.
    customVersionName = std::move(versionName);
    if (useCustomVersionName) return;
    Log::WarningFormat(
        "Setting version name, but the '{0}' is disabled, so this value will not be used. Enable '{0}' manually.",
        "useCustomVersionName");
}

std::string WebConfiguratorConfigNode::GetVersionConfigUuid(const std::string& platformName) const {
    const auto entry = std::ranges::find(platformVersionConfigs, platformName, &PlatformVersionConfig::platformName);
    if (entry == platformVersionConfigs.end()) {
        Log::WarningFormat("Version Config was not uploaded for platform '{0}'", platformName);
        return {};
    }
    // The versions must be equal as text. If Android was uploaded for '1.4.0' and the app is now
    // '1.5.0', or just '1.4', the result is a warning and an empty id.
    if (entry->versionName == ApplicationVersionName()) return entry->platformVersionConfigUuid;
    Log::WarningFormat("Version Config was uploaded for version '{0}', which is different from current version '{1}'",
                       entry->versionName, ApplicationVersionName());
    return {};
}

void WebConfiguratorConfigNode::SetVersionConfigUuid(const std::string& platformName, std::string versionName,
                                                     std::string versionConfigUuid) {
    // One entry is kept for each platform: storing iOS for 1.0 and then for 1.1 overwrites the
    // first, and a 1.0 build no longer finds an id.
    auto entry = std::ranges::find(platformVersionConfigs, platformName, &PlatformVersionConfig::platformName);
    // The iterator must be taken anew from emplace, since growing the vector can invalidate the
    // old one.
    if (entry == platformVersionConfigs.end()) entry = platformVersionConfigs.emplace(entry);
    *entry = {platformName, std::move(versionName), std::move(versionConfigUuid)};
}

// Readers take an empty string in this node as no value: GetAdditionalData leaves di out without a
// short id, and ReportSoon sets no user property without an experimentUuid.
void RemoteDiffConfigNode::Describe(engine::TypeBuilder<RemoteDiffConfigNode>& type) {
    type.Base<ConfigNode>()
        .Field("experimentUuid", &RemoteDiffConfigNode::experimentUuid)
        .Field("experimentDiffShortId", &RemoteDiffConfigNode::experimentDiffShortId)
        .Field("diffUuid", &RemoteDiffConfigNode::diffUuid)
        .Field("groupName", &RemoteDiffConfigNode::groupName);
}

std::shared_ptr<RemoteDiffConfigNode> RemoteDiffConfigNode::Current() {
    return Core::Config()->GetConfigNode<RemoteDiffConfigNode>(ConfigKey);
}

}  // namespace Velmora::WebConfigurator
