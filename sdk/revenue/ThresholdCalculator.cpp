/*
 * Keeps a running total in the preferences and walks an index through a list of thresholds as the
 * total grows. Setting a list moves the index past what is already reached without a callback,
 * while CalculateThreshold moves it on and reports each step. The revenue must therefore be
 * increased before CalculateThreshold is called.
 */
#include "sdk/revenue/ThresholdCalculator.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/prefs/Prefs.h"

namespace Velmora::BusinessLogic {

using engine::Prefs;

std::optional<double> TryParseAmount(std::string_view text) {
    // Commas are simply removed, so "1,299.50" gives 1299.5 and decimals must follow a point.
    const auto amount = engine::TryParseDouble(engine::Replace(text, ",", ""));
    return amount && std::isfinite(*amount) ? amount : std::nullopt;
}

// The key is declared before the total and so is ready when the total is read with it. A missing
// or unreadable total starts at 0.
LifetimeRevenue::LifetimeRevenue(std::string playerPrefsKey)
    : prefsKey_(std::move(playerPrefsKey)), lifetimeRevenue_(TryParseAmount(Prefs::GetString(prefsKey_)).value_or(0)) {}

void LifetimeRevenue::Increase(double revenue) {
    // One such amount would spoil the sum for good.
    if (!std::isfinite(revenue)) return;
    lifetimeRevenue_ += revenue;
    // Saved at every increase, so the total does not depend on an orderly exit.
    Prefs::SetString(prefsKey_, engine::ToText(lifetimeRevenue_));
}

ThresholdCalculator::ThresholdCalculator(const LifetimeRevenue& lifetimeRevenue, const ConfigNodePtr& node,
                                         ThresholdCalculatorConfiguration BusinessLogicConfigNode::* list)
    : lifetimeRevenue_(lifetimeRevenue) {
    // The pointer aims at the list but shares ownership of the whole node, which keeps the list
    // alive. The node must not be null.
    UpdateConfiguration({node, &(*node.*list)});
}

void ThresholdCalculator::UpdateConfiguration(Configuration configuration) {
    configuration_ = std::move(configuration);
    // With a revenue of 7 and the list 0, 5, 10, the index stops at 1, so 10 is the next to be
    // reported.
    for (std::size_t index = 0; IsReached(index); ++index) actualThresholdIndex_ = index;
}

float ThresholdCalculator::ActualThreshold() const {
    const std::vector<float>& thresholds = configuration_->thresholds;
    // An index outside the list, as with an empty one, gives 0.
    return actualThresholdIndex_ < thresholds.size() ? thresholds[actualThresholdIndex_] : 0;
}

void ThresholdCalculator::CalculateThreshold(const std::function<void(float)>& thresholdReached) {
    // The index moves before the callback, so a threshold is not told twice. Going from 4 to 12
    // over 0, 5, 10 reports 5 and then 10.
    while (IsReached(actualThresholdIndex_ + 1)) {
        ++actualThresholdIndex_;
        if (EventsEnabled() && thresholdReached) thresholdReached(ActualThreshold());
    }
}

// The walk ends at the first threshold not reached, so a list has to ascend for the later ones to
// be found in time.
bool ThresholdCalculator::IsReached(std::size_t index) const {
    const std::vector<float>& thresholds = configuration_->thresholds;
    return index < thresholds.size() && lifetimeRevenue_.Revenue() >= static_cast<double>(thresholds[index]);
}

}  // namespace Velmora::BusinessLogic
