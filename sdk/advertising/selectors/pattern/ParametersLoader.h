/*
 * Declares the source of a unit's selector parameters, which selections read through
 * IPatternParameterProvider. EnsureConfigLoaded has to import something before the pattern players
 * exist; until then their getters return null, while Data() already gives the defaults. An import,
 * a change of the current player, a purchase and a successful impression each fire
 * ParametersChanged.
 */
#pragma once

#include "sdk/advertising/selectors/pattern/IPatternParameterProvider.h"
#include "sdk/advertising/selectors/pattern/PatternSelectorConfigNode.h"

namespace Velmora::Advertisements::Selectors {

// Takes a unit's parameters from cross-promotion or the configuration, and saves the place in the payer pattern.
// However loading goes, it ends with some parameters.
class ParametersLoader : public IPatternParameterProvider {
public:
    explicit ParametersLoader(CrossPromo::AdUnit adUnit) : adUnit_(adUnit) {}

    engine::Task<> EnsureConfigLoaded(engine::CancellationToken token) override;
    void ImportSelectorData(SelectorData data);

    std::string AdUnit() const override { return engine::Value::Of(adUnit_).ToText(); }
    const SelectorData& Data() const override { return data_; }
    bool DidUserBuySomething() const override;

    PlayerPtr DefaultPatternPlayer() const override { return defaultPlayer_; }
    PlayerPtr PayerPatternPlayer() const override { return payerPlayer_; }
    PlayerPtr CurrentPlayer() const override { return currentPlayer_; }
    void SetCurrentPlayer(PlayerPtr player) override;

    void OnSuccessfulImpression() override { ParametersChanged(); }
    void ReportSelectedProvider(const MissedImpressionReport& report) override;

private:
    engine::Task<> ImportFromCrossPromo(engine::CancellationToken token);
    void SubscribeToPurchases();
    void OnPurchaseMade();

    CrossPromo::AdUnit adUnit_;
    SelectorData data_ = CreateDefaultSelector();
    // Null until the first import, by which EnsureConfigLoaded tells whether loading is still
    // needed.
    PlayerPtr defaultPlayer_;
    PlayerPtr payerPlayer_;
    // The player that moves on after a successful impression. It is null if the latest selection
    // found none.
    PlayerPtr currentPlayer_;
    bool purchaseEventSubscribed_ = false;
    bool purchaseEventReceived_ = false;
};

}  // namespace Velmora::Advertisements::Selectors
