/*
 * Registers the AppsFlyer settings for reflection, carries an older setting over to its
 * replacement and checks the result. Migrate runs from both serialization hooks and relies on a
 * stored flag to do its work once. IsValid judges the invite link settings before the base class's
 * own check, while ValidatePrebuild looks only at the dev key.
 */
#include "sdk/services/attribution/AppsFlyerConfigNode.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Attribution {
namespace {
constexpr const char* kName = "AppsFlyerConfigNode";
constexpr std::size_t kOneLinkIdLength = 4;
}  // namespace

using namespace Tools::ConfigurationValidator;

// The old startRequiresCustomUserId switch and the completion flag are registered along with the
// live settings, because Migrate needs both when a node is loaded.
void AppsFlyerConfigNode::Describe(engine::TypeBuilder<AppsFlyerConfigNode>& type) {
    using Node = AppsFlyerConfigNode;
    type.Base<ConfigNode>()
        .Field("devKey", &Node::devKey)
        .Field("customerUserIdSource", &Node::customerUserIdSource)
        .Field("startAutomatically", &Node::startAutomatically)
        .Field("startRequiresCustomUserId", &Node::startRequiresCustomUserId)
        .Field("customerUserIdSourceMigrationCompleted", &Node::customerUserIdSourceMigrationCompleted)
        .Field("usePurchaseConnector", &Node::usePurchaseConnector)
        .Field("userInviteAttribution", &Node::userInviteAttribution)
        .Field("oneLinkId", &Node::oneLinkId)
        .Field("debugMode", &Node::debugMode)
        .Field("purchaseConnectorSandbox", &Node::purchaseConnectorSandbox)
        .Field("storeVariant", &Node::storeVariant)
        .Field("storeKitVersion", &Node::storeKitVersion)
        .Field("additionalDataTimeoutSeconds", &Node::additionalDataTimeoutSeconds);
}

void AppsFlyerConfigNode::Migrate() {
    // The exchange sets the flag and returns its old value. A node with the old switch on and the
    // flag off becomes DeveloperProvided; the next run sees the flag and returns, so a source
    // chosen later is not overwritten.
    if (std::exchange(customerUserIdSourceMigrationCompleted, true)) return;
    customerUserIdSource = startRequiresCustomUserId ? AppsFlyerCustomerUserIdSource::DeveloperProvided
                                                     : AppsFlyerCustomerUserIdSource::GameServices;
    Log::InfoFormat("{0} :: {1} :: Migrated legacy Customer User ID config fields to customerUserIdSource.", kName,
                    "Migrate");
}

bool AppsFlyerConfigNode::IsValid() const {
    // The link id matters only while invite attribution is on: "AB12" then goes on to the base
    // check, while "AB123" or an empty id fails here. The size is counted in bytes.
    if (!userInviteAttribution || oneLinkId.size() == kOneLinkIdLength) return ConfigNode::IsValid();
    Log::WarningFormat(
        oneLinkId.empty()
            ? "{0} :: {1} :: one link ID is empty."
            : "{0} :: {1} :: one link ID didn't contain the correct format, and should have 4 characters.",
        kName, "IsValid");
    return false;
}

std::vector<ValidationResult> AppsFlyerConfigNode::ValidatePrebuild() const {
    if (!devKey.empty()) return {};
    // An empty key is reported with Warning severity, not as an error.
    return {{ValidationSeverity::Warning, "AppsFlyer dev key is empty."}};
}

}  // namespace Velmora::Attribution
