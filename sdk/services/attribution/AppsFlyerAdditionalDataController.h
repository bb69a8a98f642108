#pragma once

#include "sdk/services/EventData.h"
#include "sdk/services/attribution/AppsFlyerConfigNode.h"
#include "sdk/services/attribution/IAttributionAdditionalDataSource.h"

namespace Velmora::Attribution {

// Asks all sources of additional data at once, and merges what they give. The first value to arrive for a key wins.
class AppsFlyerAdditionalDataController {
public:
    using Sources = std::vector<std::shared_ptr<IAttributionAdditionalDataSource>>;
    using Callback = std::function<void(const StringMap&)>;
    static constexpr float DefaultTimeout = 5;

    void Initialize(std::shared_ptr<AppsFlyerConfigNode> appsFlyerConfigNode) {
        configNode_ = std::move(appsFlyerConfigNode);
    }
    // One of every registered class that is enabled. Later calls do nothing.
    void CreateDataSources();

    // The callback runs exactly once, in a later frame.
    void GetAdditionalData(Callback callback);
    void GetAdditionalData(const Sources& sources, Callback callback) const;

private:
    std::shared_ptr<AppsFlyerConfigNode> configNode_;
    std::optional<Sources> attributionDataSources_;
};

}  // namespace Velmora::Attribution
