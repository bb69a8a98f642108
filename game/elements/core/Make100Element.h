#pragma once

#include "game/elements/core/ElementBase.h"

namespace game {

// An element whose card offers a batch of units: for a video, or for gems while the video is cooling down.
class Make100Element : public ElementBase {
public:
    static void Describe(engine::TypeBuilder<Make100Element>& type);
    using ElementBase::ElementBase;

    // The two buttons, and the video's reward
    void CallMake100RVBtn();
    void CallMake100GemsBtn();
    void Make100Allocation();
    void HideMake100() const;

    // Reveals the video button, once, when enough units are owned.
    void DisplayElementRVButton();
    int elementRVDisplayValue = 0;

    // The video's cooldown and what is left of it. It counts refreshes, so it runs only while the card is in view.
    engine::Saved<float> rv_button_timer() const { return {"rv_button_timer" + ElementName, 600.f}; }
    engine::Saved<float> rv_button_timer_current() const { return {"rv_button_timer_current" + ElementName}; }

    engine::Ref<engine::Button> Make100RVBtn, Make100GemsBtn;

protected:
    enum class Payment { Video, Gems };

    // Adds the batch, by a free grant or by BuyRepeatedly.
    virtual void GrantBatch(Payment payment) = 0;
    // Ordinary purchases that add up to the batch at a buy amount of 1 or 10; a single one at any other.
    void BuyRepeatedly();
    int BatchSize() const;
    // What follows "make100:rv" in the placement and "rv_make100:gems" in the event: ":water", "_mars:climate".
    virtual std::string Make100Tag() const;
    virtual bool OffersMake100() const { return !IsMaxed(); }
    virtual int VideoRevealCount() const { return elementRVDisplayValue; }

    // A step of a check: the gems button, if the video is cooling down.
    void ShowGemsOffer() const;

    void CreateCard(const engine::Template& card, const engine::Ref<engine::Node>& list) override;
    void Refresh() override;
    void ShowLocked(const engine::Sprite& icon, std::string requirement) override;
    void HideBuyControls() override;

private:
    void AlternateButtons() const;
    void AnnounceBatch() const;

    bool elementRVActive = false;
};

}  // namespace game
