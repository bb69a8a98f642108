#include "sdk/services/privacy/legal/UsercentricsConfigNode.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/facade/InspectorAttributes.h"

namespace Velmora::Privacy::Usercentrics::Configuration {

using namespace Tools::ConfigurationValidator;

void UsercentricsConfigNode::Describe(engine::TypeBuilder<UsercentricsConfigNode>& type) {
    using Node = UsercentricsConfigNode;
    type.Base<ConfigNode>()
        .Field("settingsId", &Node::settingsId)
        .Field("ruleSetId", &Node::ruleSetId, ImportedId{"usercentrics_rule_set_id"})
        .Field("generalRuleSetId", &Node::generalRuleSetId, ImportedId{"usercentrics_general_rule_set_id"})
        .Field("ageRestrictedRuleSetId", &Node::ageRestrictedRuleSetId, ImportedId{"usercentrics_child_rule_set_id"})
        .Field("alternativeRuleSetId", &Node::alternativeRuleSetId)
        .Field("popupLayout", &Node::popupLayout)
        .Field("shouldPauseEngine", &Node::shouldPauseEngine)
        .Field("loggerLevel", &Node::loggerLevel)
        .Field("forcePopupDisplay", &Node::forcePopupDisplay);
}

std::shared_ptr<UsercentricsConfigNode> UsercentricsConfigNode::Current() {
    return Core::Config()->GetConfigNode<UsercentricsConfigNode>(ConfigKey);
}

bool UsercentricsConfigNode::IsValid() const {
    return !ageRestrictedRuleSetId.empty() && !generalRuleSetId.empty() && ConfigNode::IsValid();
}

std::vector<ValidationResult> UsercentricsConfigNode::ValidatePrebuild() const {
    if (!ruleSetId.empty()) return {};
    return {{ValidationSeverity::Warning, "Rule set ID is not set."}};
}

}  // namespace Velmora::Privacy::Usercentrics::Configuration
