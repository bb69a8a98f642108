#pragma once

#include "sdk/foundation/core/ICoreService.h"
#include "sdk/services/EventData.h"
#include "sdk/services/remoteconfig/RemoteConfigBridge.h"

namespace desktop {

// Stands in for remote configuration: every fetch brings all the values of the settings.
class RemoteConfigStandIn final : public Velmora::Firebase::RemoteConfigBridge {
public:
    static void Describe(engine::TypeBuilder<RemoteConfigStandIn>& type);
    // Changes values as the publisher would, and tells the running game.
    static void Push(const Velmora::StringMap& changed, const std::vector<std::string>& removed = {});

    void SetListener(std::shared_ptr<JavaNativeProxy> listener) override { listener_ = std::move(listener); }
    void Initialize(std::int64_t minimumFetchIntervalSeconds) override;
    void Fetch() override;

private:
    std::shared_ptr<JavaNativeProxy> listener_;
};

}  // namespace desktop
