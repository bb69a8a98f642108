#pragma once

#include "sdk/foundation/config/ConfigNode.h"
#include "sdk/foundation/facade/ConfigurationValidator.h"

namespace Velmora::Privacy::Usercentrics::Configuration {

enum class UsercentricsPopupLayout { Default, Sheet, BottomPopup, CenterPopup, Fullscreen };
enum class UsercentricsLoggerLevel { None, Error, Warning, Debug };

class UsercentricsConfigNode : public Config::ConfigNode,
                               public Tools::ConfigurationValidator::IPreBuildValidatedDataAsset {
public:
    static constexpr const char* ConfigKey = "usercentrics";

    static void Describe(engine::TypeBuilder<UsercentricsConfigNode>& type);
    static std::shared_ptr<UsercentricsConfigNode> Current();
    std::string Key() const override { return ConfigKey; }
    bool IsValid() const override;
    std::vector<Tools::ConfigurationValidator::ValidationResult> ValidatePrebuild() const override;

    std::string settingsId;
    // The platform starts with this one and child protection returns to it, so make it the age-restricted one.
    std::string ruleSetId;
    std::string generalRuleSetId;
    std::string ageRestrictedRuleSetId;
    std::string alternativeRuleSetId;
    UsercentricsPopupLayout popupLayout = UsercentricsPopupLayout::Default;
    bool shouldPauseEngine = true;
    UsercentricsLoggerLevel loggerLevel = UsercentricsLoggerLevel::None;
    bool forcePopupDisplay = false;
};

}  // namespace Velmora::Privacy::Usercentrics::Configuration
