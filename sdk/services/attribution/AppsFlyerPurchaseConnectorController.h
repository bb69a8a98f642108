#pragma once

#include "sdk/services/attribution/AppsFlyerConfigNode.h"
#include "sdk/services/attribution/AppsFlyerListener.h"

namespace Velmora::Attribution {

// The part of the attribution SDK that reports the store's purchases by itself.
class AppsFlyerPurchaseConnectorController {
public:
    void Initialize(std::shared_ptr<AppsFlyerConfigNode> configNode) { configNode_ = std::move(configNode); }
    void InitAppsFlyerPurchaseConnector(const engine::Ref<AppsFlyerListener>& listener) const;
    // Whether the connector already reports purchases on that Platform.
    bool ShouldSkipManualPurchaseEvent(int platform) const;

private:
    std::shared_ptr<AppsFlyerConfigNode> configNode_;
};

}  // namespace Velmora::Attribution
