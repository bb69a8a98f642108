/*
 * Describes the social SDK's settings to the reflection system and checks them before a build. The
 * check only collects warnings about missing identifiers and changes nothing.
 */
#include "sdk/services/social/FacebookConfigNode.h"

#include "engine/reflect/TypeBuilder.h"

namespace Velmora::Facebook {

using namespace Tools::ConfigurationValidator;

// The reflected names are strings, so renaming a member does not rename its field; a new setting
// needs its own line here to be described.
void FacebookConfigNode::Describe(engine::TypeBuilder<FacebookConfigNode>& type) {
    using Node = FacebookConfigNode;
    type.Base<ConfigNode>()
        .Field("appId", &Node::appId)
        .Field("displayName", &Node::displayName)
        .Field("clientToken", &Node::clientToken)
        .Field("initializeAutomatically", &Node::initializeAutomatically)
        .Field("cookie", &Node::cookie)
        .Field("status", &Node::status)
        .Field("xfbml", &Node::xfbml)
        .Field("enableContentProvider", &Node::enableContentProvider);
}

std::vector<ValidationResult> FacebookConfigNode::ValidatePrebuild() const {
    std::vector<ValidationResult> results;
    // The two checks are independent: with both values empty the list has two warnings, and with
    // both set it is empty.
    if (appId.empty()) {
        results.push_back({ValidationSeverity::Warning, "'appId' is missing. Please provide a valid Facebook App ID."});
    }
    if (clientToken.empty()) {
        results.push_back(
            {ValidationSeverity::Warning, "'clientToken' is missing. Please provide a valid Facebook Client Token."});
    }
    return results;
}

}  // namespace Velmora::Facebook
