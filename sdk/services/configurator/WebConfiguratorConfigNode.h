#pragma once

#include "sdk/foundation/config/ConfigNode.h"
#include "sdk/services/EventData.h"

namespace Velmora::WebConfigurator {

// Under which id the service knows the configuration of one build.
struct PlatformVersionConfig {
    static void Describe(engine::TypeBuilder<PlatformVersionConfig>& type);

    std::string platformName;
    std::string versionName;
    std::string platformVersionConfigUuid;
};

struct WebRequestConfiguration {
    static void Describe(engine::TypeBuilder<WebRequestConfiguration>& type);

    std::string requestUrl = "https://configurator.example.com/api/v1/";  // must end in a slash
    std::string getDiffEndpoint = "runtime/get-diff";
    std::string getDiffByNameEndpoint = "runtime/get-diff-by-name";
    std::string cancelExperimentDiffDistributionEndpoint = "runtime/cancel-diff-distribution";
    int timeoutSeconds = 10;
};

class WebConfiguratorConfigNode : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "ConfigServiceConfigNode";
    static constexpr const char* DefaultNodeFileName = "Web Configurator Config Node";
    static constexpr const char* EditorPlatformName = "Editor";
    static constexpr const char* EditorPlatformId = "editor";

    static void Describe(engine::TypeBuilder<WebConfiguratorConfigNode>& type);
    static std::shared_ptr<WebConfiguratorConfigNode> Current();
    std::string Key() const override { return ConfigKey; }

    // The service's id of each platform that it supports, by the platform's name.
    static StringMap PlatformNamesMappings();
    static std::string PlatformName();
    std::string ApplicationVersionName() const;
    void SetApplicationVersionName(std::string versionName);
    // Empty, with a warning, unless one was uploaded for this very version.
    std::string GetVersionConfigUuid(const std::string& platformName) const;
    void SetVersionConfigUuid(const std::string& platformName, std::string versionName, std::string versionConfigUuid);

    std::vector<PlatformVersionConfig> platformVersionConfigs;
    bool useCustomVersionName = false;
    std::string customVersionName;
    std::string panelApplicationId;
    WebRequestConfiguration webRequestConfiguration;
    bool waitForConsentBeforeDiffDownload = true;
    // Lets a remote value forbid the download.
    bool enableFirebaseFallback = false;

    // For the authoring tools
    bool DownloadExperimentsInEditor() const { return false; }
    bool useEditorPlatform = false;
    bool downloadExperimentsInEditor = false;
    bool uploadConfigOnBuild = true;
};

// Which diff is in force. Every diff carries this node, so applying one brings it up to date.
class RemoteDiffConfigNode : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "diffInfo";

    static void Describe(engine::TypeBuilder<RemoteDiffConfigNode>& type);
    static std::shared_ptr<RemoteDiffConfigNode> Current();
    std::string Key() const override { return ConfigKey; }

    std::string experimentUuid;  // empty for the plain diff of a group
    std::string experimentDiffShortId;
    std::string diffUuid;
    std::string groupName;
};

}  // namespace Velmora::WebConfigurator
