#pragma once

#include "sdk/advertising/selectors/SelectorData.h"
#include "sdk/advertising/selectors/pattern/MissedImpressionReport.h"
#include "sdk/advertising/selectors/pattern/PatternEntryPlayer.h"

namespace Velmora::Advertisements::Selectors {

using CrossPromo::SelectorData;
using PlayerPtr = std::shared_ptr<PatternEntryPlayer>;

// What steers one unit's pattern selector: its parameters, its two patterns and whether the user is a payer.
class IPatternParameterProvider : public engine::Object {
public:
    virtual engine::Task<> EnsureConfigLoaded(engine::CancellationToken token) = 0;

    // The unit's name, and its parameters: the built-in ones until others are loaded.
    virtual std::string AdUnit() const = 0;
    virtual const SelectorData& Data() const = 0;
    virtual bool DidUserBuySomething() const = 0;

    // Null until the parameters are loaded. The current player is the one that a successful impression advances.
    virtual PlayerPtr DefaultPatternPlayer() const = 0;
    virtual PlayerPtr PayerPatternPlayer() const = 0;
    virtual PlayerPtr CurrentPlayer() const = 0;
    virtual void SetCurrentPlayer(PlayerPtr player) = 0;

    virtual void OnSuccessfulImpression() = 0;
    virtual void ReportSelectedProvider(const MissedImpressionReport& report) = 0;

    // After an import, a change of player, a purchase and a successful impression.
    engine::Delegate<> ParametersChanged;
};

}  // namespace Velmora::Advertisements::Selectors
