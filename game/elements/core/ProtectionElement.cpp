/*
 * Adds a disaster meter to a purchasable card. Each CheckElement draws the locked, open or maxed
 * view, and while the element is unlocked and incomplete it also advances a saved clock. When the
 * clock reaches the designer's interval the meter rises one step; near the top it makes the
 * protection button blink, and at 1 it strikes and falls back to calm. The family supplies the
 * gates, the completion test and its own part of the strike.
 */
#include "game/elements/core/ProtectionElement.h"

#include "engine/core/Format.h"
#include "engine/core/Guard.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hud/WorldHud.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DisasterManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCalmMeter = 0.1f;
constexpr float kMeterRise = 0.01f;
constexpr float kWarningMeter = 0.95f;
// Added for each check instead of measured time, so calling CheckElement at another rate changes
// how fast disasters come.
constexpr float kSecondsPerCheck = 0.5f;

}  // namespace

void ProtectionElement::Describe(TypeBuilder<ProtectionElement>& type) {
    type.Base<ElementBase>()
        .Field("DisableText", &ProtectionElement::DisableText)
        .Field("DisasterText", &ProtectionElement::DisasterText)
        .Field("color", &ProtectionElement::color)
        .Field("DisasterMeterSecondsForIncrease", &ProtectionElement::DisasterMeterSecondsForIncrease);
}

bool ProtectionElement::CheckElement() {
    if (!IsWorldLoaded()) return false;
    // The terms and both conditions are read outside the guarded block, because the result below
    // needs them too.
    const BuyTerms terms = Terms();
    const int amount = AmountToCheck(terms);
    const bool isUnlocked = gates.AreMet();
    const bool isComplete = IsComplete();

    Guard("Checking a protection card", [&] {
        ShowMultiplier();
        if (!isUnlocked) {
            ShowLocked(LockedIcon(), LockedText());
        } else if (!IsMaxed()) {
            ShowUnlocked();
            SetDisasterMeter(DisasterMeter());
            ShowOffer(amount);
            // From here on CheckEnergy refreshes the card, since it waits for this saved flag.
            Activate();
        }
        // Comes after the unlocked view, so that the maxed view replaces whatever was just drawn.
        // A complete card no longer ticks.
        if (isComplete) {
            ShowMaxed();
        } else if (isUnlocked) {
            TickMeter();
        }
    });
    return EnableBuying(isUnlocked && !isComplete && !IsFinished && terms.CanBuy(amount));
}

std::string ProtectionElement::LocalisedDisableText() const {
    static constexpr Phrase kOpenings[] = {{"Activates at", "activates_at"},
                                           {"Can be formed only on", "can_be_formed"}};
    return Localise(DisableText, kOpenings);
}

float ProtectionElement::DisasterMeter() const {
    Saved<float> meter = SavedMeter();
    // The first read stores the calm value, so a new element starts at 10% and not at zero.
    if (!meter.Exists()) meter = kCalmMeter;
    return meter;
}

// The value has no upper bound here; TickMeter deals with reaching 1. It is saved even when there
// is no card to show it on.
void ProtectionElement::SetDisasterMeter(float value) {
    SavedMeter() = std::max(value, 0.f);
    if (AddButton) ShowMeter();
}

void ProtectionElement::ShowMeter() const {
    const float meter = DisasterMeter();
    SetText("ActiveParent/TextD", GetText(DisasterText));

    const Ref<Label> percent = ActiveParent->Child("TextDP")->Get<Label>();
    percent->SetText(Concat(ToInt(meter * 100), "%"));
    percent->color = color;

    const Ref<Image> bar = ActiveParent->Child("progress")->Get<Image>();
    bar->fillAmount = meter;
    bar->color = color;
}

// With an interval of 10 seconds, 20 checks raise the meter by 0.01. From 0.1 to 1 that takes
// about 90 rises, or 900 seconds of checks.
void ProtectionElement::TickMeter() {
    Saved<float> clock = DisasterMeterSecondsPassed();
    clock += kSecondsPerCheck;
    if (clock >= DisasterMeterSecondsForIncrease) {
        clock = 0;
        SetDisasterMeter(DisasterMeter() + kMeterRise);
    }
    WarnOfDisaster();
    if (DisasterMeter() >= 1) Strike();
}

void ProtectionElement::WarnOfDisaster() {
    const bool isNear = DisasterMeter() >= kWarningMeter;
    // Called on each tick while the meter is near the top, and once more with false after it has
    // dropped, which ends the blinking.
    if (isNear || IsDisasterBlinkActivated) WorldHud::Of(GetWorld())->AnimateProtectionButton(isNear);
    IsDisasterBlinkActivated = isNear;
}

void ProtectionElement::Strike() {
    // First, because the strike checks every card again, this one too.
    SetDisasterMeter(kCalmMeter);
    DisasterMeterSecondsPassed() = 0;

    SoundManager::Instance()->PlaySFX(SFXSounds::Disaster);
    OnStrike();
    // The disaster is chosen by this element's place in its manager's list, so index must be set
    // before a check can strike.
    DisasterManager::Instance()->StrikeDisaster(index);
    DisasterManager::Instance()->OpenDisaster();
}

}  // namespace game
