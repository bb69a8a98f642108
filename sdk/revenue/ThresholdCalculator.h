#pragma once

#include <functional>
#include <optional>

#include "sdk/revenue/BusinessLogicConfigNode.h"

namespace Velmora::BusinessLogic {

// An amount as a store or a remote value writes it, perhaps with thousands separators. None unless it is finite.
std::optional<double> TryParseAmount(std::string_view text);

// All that the user has earned the publisher in one way, in US dollars, kept in the preferences.
class LifetimeRevenue {
public:
    explicit LifetimeRevenue(std::string playerPrefsKey);

    double Revenue() const { return lifetimeRevenue_; }
    void Increase(double revenue);

private:
    std::string prefsKey_;
    double lifetimeRevenue_;
};

// Tells which thresholds the lifetime revenue has newly passed. Those passed in earlier runs count as told.
class ThresholdCalculator {
public:
    using Configuration = std::shared_ptr<ThresholdCalculatorConfiguration>;

    // Over one of the node's lists, which is shared and not copied.
    ThresholdCalculator(const LifetimeRevenue& lifetimeRevenue, const ConfigNodePtr& node,
                        ThresholdCalculatorConfiguration BusinessLogicConfigNode::* list);
    void UpdateConfiguration(Configuration configuration);

    bool EventsEnabled() const { return configuration_->eventsEnabled; }
    void SetEventsEnabled(bool enabled) { configuration_->eventsEnabled = enabled; }
    // The highest that has been passed.
    float ActualThreshold() const;

    // Calls back for each, in the list's order. While events are off they are passed in silence, and for good.
    void CalculateThreshold(const std::function<void(float threshold)>& thresholdReached);

private:
    bool IsReached(std::size_t index) const;

    const LifetimeRevenue& lifetimeRevenue_;
    Configuration configuration_;
    std::size_t actualThresholdIndex_ = 0;
};

}  // namespace Velmora::BusinessLogic
