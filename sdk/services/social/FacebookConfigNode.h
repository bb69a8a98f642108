/*
 * Holds the settings with which FacebookService starts the social SDK, stored as a node found
 * under ConfigKey, and lets the pre-build validation check them.
 */
#pragma once

#include "sdk/foundation/config/ConfigNode.h"
#include "sdk/foundation/facade/ConfigurationValidator.h"

namespace Velmora::Facebook {

class FacebookConfigNode : public Config::ConfigNode,
                           public Tools::ConfigurationValidator::IPreBuildValidatedDataAsset {
public:
    static constexpr const char* ConfigKey = "facebook";
    static constexpr const char* DefaultNodeFileName = "Facebook Config Node";

    static void Describe(engine::TypeBuilder<FacebookConfigNode>& type);
    std::string Key() const override { return ConfigKey; }
    std::vector<Tools::ConfigurationValidator::ValidationResult> ValidatePrebuild() const override;

    std::string appId;
    std::string displayName;
    std::string clientToken;
    // If false, a consent answer does not start the SDK, and it takes a direct call to
    // InitializeSdk.
    bool initializeAutomatically = true;
    bool cookie = true;
    bool status = true;
    bool xfbml = false;
    bool enableContentProvider = true;
};

}  // namespace Velmora::Facebook
