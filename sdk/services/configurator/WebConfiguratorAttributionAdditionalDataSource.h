#pragma once

#include "sdk/services/attribution/IAttributionAdditionalDataSource.h"

namespace Velmora::WebConfigurator {

// Tells attribution, as "di", which experiment the player is in. If attribution cannot wait that long, the experiment
// would go unmeasured, so the player is taken out of it.
class WebConfiguratorAttributionAdditionalDataSource : public Attribution::IAttributionAdditionalDataSourceWithTimeout {
public:
    static void Describe(engine::TypeBuilder<WebConfiguratorAttributionAdditionalDataSource>& type);

    bool Enabled() const override { return IsEnabled(); }
    void Initialize() override {}
    engine::Task<Attribution::AdditionalData> GetAdditionalDataAsync() override;
    Attribution::AdditionalData GetAdditionalDataAfterTimeout() override;

private:
    // Whether the start uses one of the web configurator's handlers.
    virtual bool IsEnabled() const;
    static Attribution::AdditionalData GetAdditionalData();
};

}  // namespace Velmora::WebConfigurator
