/*
 * Runs the batch offer on top of the ordinary card, switching between a video button and a gems
 * button. A watched video leads to Make100Allocation, which grants the batch and starts the
 * cooldown; gems are spent first and then grant it without touching the cooldown. Each refresh
 * counts the cooldown down by one and picks the button to show. The family decides in GrantBatch
 * how the units are added.
 */
#include "game/elements/core/Make100Element.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/live/ads/SorvikManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DVR.h"
#include "game/state/GameManager.h"
#include "game/state/Gems.h"
#include "game/state/RemoteParameters.h"

namespace game {

using namespace engine;

void Make100Element::Describe(TypeBuilder<Make100Element>& type) {
    type.Base<ElementBase>().Field("elementRVDisplayValue", &Make100Element::elementRVDisplayValue);
}

int Make100Element::BatchSize() const {
    return GetWorld() == World::Earth2 ? DVR::MAKE_200RV_ALLOCATION : DVR::MAKE_100RV_ALLOCATION;
}

std::string Make100Element::Make100Tag() const {
    return ":" + ToLower(ElementName);
}

void Make100Element::CreateCard(const Template& card, const Ref<Node>& list) {
    // Has to come first, because Part finds the root through the button that the base looks up.
    ElementBase::CreateCard(card, list);
    Make100RVBtn = Part("Make100RV")->Get<Button>();
    Make100RVBtn->onClick.Add(this, &Make100Element::CallMake100RVBtn);
    Make100GemsBtn = Part("Make100Gems")->Get<Button>();
    Make100GemsBtn->onClick.Add(this, &Make100Element::CallMake100GemsBtn);

    SetText("Make100RV/Make100Txt", ToText(BatchSize()));
    SetText("Make100Gems/Make100GemsTxt", ToText(BatchSize()));
    SetText("Make100Gems/Make100GemsBG/Make100GemsCostTxt", ToText(RemoteParameters::Make100Gems_Cost_Value));
    // Both offers start hidden until a refresh or a check reveals one.
    HideMake100();
}

void Make100Element::CallMake100RVBtn() {
    SoundManager::Instance()->PlaySFX(0);
    WatchVideo("make100:rv" + Make100Tag(), [self = Ref(this)] { self->Make100Allocation(); });
}

void Make100Element::Make100Allocation() {
    Make100RVBtn->GetNode()->SetActive(false);
    GrantBatch(Payment::Video);
    // Starts the cooldown at its full length, so the next refresh shows the gems button instead.
    rv_button_timer_current() = rv_button_timer().Get();
    AnnounceBatch();
}

void Make100Element::CallMake100GemsBtn() {
    SoundManager::Instance()->PlaySFX(0);
    // The element may have become full since the button was drawn, so this is tested before any
    // gems are spent.
    if (!OffersMake100()) return HideMake100();
    if (!Gems::TrySpend(RemoteParameters::Make100Gems_Cost_Value)) return;
    SorvikManager::Instance()->LogEvent("rv_make100:gems" + Make100Tag());
    GrantBatch(Payment::Gems);
    AnnounceBatch();
}

// For a batch of 100, a buy amount of 10 makes 10 purchases and an amount of 1 makes 100. Purchase
// is called directly, without the check in TryBuy or the sound in Buy.
void Make100Element::BuyRepeatedly() {
    const int amount = GameManager::BuyMultiplierIndex();
    const int purchases = amount == 1 || amount == 10 ? BatchSize() / amount : 1;
    for (int i = 0; i < purchases; ++i) Purchase();
}

// It names the whole batch, also where less had room.
void Make100Element::AnnounceBatch() const {
    UIManager::Instance()->EnableUnlockItemMessage(GetText("batch_added", {ToText(BatchSize()), DisplayName()}),
                                                   ElementTexture);
}

// The base goes last: on a maxed card it calls HideBuyControls, which hides the batch buttons too.
void Make100Element::Refresh() {
    if (OffersMake100()) {
        AlternateButtons();
    } else {
        HideMake100();
    }
    ElementBase::Refresh();
}

// The cooldown is tested before it is lowered, so a stored 1 still shows the gems button and the
// following refresh brings back the video. At one refresh a second, 600 lasts ten minutes in view.
void Make100Element::AlternateButtons() const {
    Saved<float> cooldown = rv_button_timer_current();
    const bool isCoolingDown = cooldown > 0;
    Make100RVBtn->GetNode()->SetActive(!isCoolingDown);
    Make100GemsBtn->GetNode()->SetActive(isCoolingDown);
    if (isCoolingDown) cooldown -= 1;
}

// Only reveals the button; hiding it is left to AlternateButtons and HideMake100.
void Make100Element::ShowGemsOffer() const {
    if (rv_button_timer_current() > 0) Make100GemsBtn->GetNode()->SetActive(true);
}

void Make100Element::DisplayElementRVButton() {
    // The flag is not saved, so the reveal happens once in each run, not once for good.
    if (elementRVActive || GetSavedElements() < VideoRevealCount()) return;
    elementRVActive = true;
    Make100RVBtn->GetNode()->SetActive(true);
}

void Make100Element::HideMake100() const {
    ShowParts({"Make100RV", "Make100Gems"}, false);
}

void Make100Element::ShowLocked(const Sprite& icon, std::string requirement) {
    ElementBase::ShowLocked(icon, std::move(requirement));
    HideMake100();
}

void Make100Element::HideBuyControls() {
    ElementBase::HideBuyControls();
    HideMake100();
}

}  // namespace game
