#pragma once

#include "engine/core/Math.h"
#include "game/elements/core/ElementBase.h"

namespace game {

// An element of a protection tab. Until it is complete its meter rises with every check, and a full meter strikes.
class ProtectionElement : public ElementBase {
public:
    static void Describe(engine::TypeBuilder<ProtectionElement>& type);
    using ElementBase::ElementBase;

    // Shows the card locked, unlocked or complete, and takes one step of the meter.
    bool CheckElement() override;

    // From 0 to 1. Writing it refreshes the card.
    float DisasterMeter() const;
    void SetDisasterMeter(float value);
    // What each unit bought does to it.
    void RelieveDisasterMeter() { SetDisasterMeter(DisasterMeter() - 0.005f); }
    engine::Saved<float> DisasterMeterSecondsPassed() const { return {"DisasterMeterSecondsPassed" + ElementName}; }

    // Set by the designer
    std::string DisableText;                     // in English: "Activates at 50 Exo-Sphere Elements"
    std::string DisasterText;                    // the key of the meter's caption
    engine::Color color;                         // of the meter
    float DisasterMeterSecondsForIncrease = 30;  // each check counts as half a second

protected:
    // What a family supplies to the check
    virtual bool IsComplete() const = 0;
    virtual engine::Sprite LockedIcon() const = 0;
    virtual std::string LockedText() const = 0;
    virtual int AmountToCheck(const BuyTerms& terms) const { return terms.Amount(); }
    virtual void OnStrike() {}

    // DisableText with its opening words in the player's language. The names in it are the family's to localise.
    std::string LocalisedDisableText() const;
    void TickMeter();

private:
    engine::Saved<float> SavedMeter() const { return {"DisasterMeter" + ElementName}; }
    void ShowMeter() const;
    void WarnOfDisaster();
    void Strike();

    bool IsDisasterBlinkActivated = false;
};

}  // namespace game
