/*
 * Carries out what all cards share: saved progress, a price that grows in steps, the offer and the
 * card's views. CreateCard has to come first, because FindParts fills the references that the
 * later steps use; SetButtonElements and ShowCount do nothing without a card. A tap or a hold
 * reaches AddElement and, by default, TryBuy, which either starts the family's Purchase or shows
 * the refusal. Checks, refreshes and purchases each take fresh Terms, so they follow the current
 * energy, price and count.
 */
#include "game/elements/core/ElementBase.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/Limits.h"

namespace game {

using namespace engine;

namespace {

// Seconds of refused buying that must add up before the particle may appear again.
constexpr float kNotEnoughInterval = 0.2f;

// Gives null for a missing node, where Child would throw, so callers can test for optional parts.
Ref<Image> FindImage(const Node& root, std::string_view path) {
    const Ref<Node> node = root.FindChild(path);
    return node ? node->Get<Image>() : nullptr;
}

}  // namespace

void ElementBase::Describe(TypeBuilder<ElementBase>& type) {
    // These strings are the names under which an asset supplies its values, so renaming one cuts
    // it off from existing assets. The gates are absent because each family adds its own through
    // Gates::Describe.
    type.Field("ElementName", &ElementBase::ElementName)
        .Field("ElementName_Key", &ElementBase::ElementName_Key)
        .Field("ElementTexture", &ElementBase::ElementTexture)
        .Field("Material", &ElementBase::Material)
        .Field("g_3DModel", &ElementBase::g_3DModel)
        .Field("DefaultEnergyCost", &ElementBase::DefaultEnergyCost)
        .Field("DefaultEnergyCostMultiplier", &ElementBase::DefaultEnergyCostMultiplier)
        .Field("ExtraCostMultiplier", &ElementBase::ExtraCostMultiplier)
        .Field("ExtraCostMultiplierCurve", &ElementBase::ExtraCostMultiplierCurve)
        .Field("EnergyBoost", &ElementBase::EnergyBoost);
}

std::string ElementBase::DisplayName() const {
    return GetText(ElementName_Key);
}

bool ElementBase::IsWorldLoaded() const {
    return WorldManager::Of(world_)->IsGameManagerLoadComplete;
}

// Each phrase is searched for in the result of the ones before it, so the order of the table
// matters when phrases overlap.
std::string ElementBase::Localise(std::string text, std::span<const Phrase> phrases) {
    for (const Phrase& phrase : phrases) {
        if (Contains(text, phrase.english)) text = Replace(text, phrase.english, GetText(phrase.key));
    }
    return text;
}

// What is saved

std::string ElementBase::KeyOf(std::string_view stem) const {
    // For an element named Water the stem "IsTimer_" gives "IsTimer_Water", or
    // "Glorvan2_IsTimer_Water" on the second Earth. Changing ElementName therefore detaches the
    // element from its saved progress.
    return Concat(world_ == World::Earth2 ? "Glorvan2_" : "", stem, ElementName);
}

// The keys are built once and then kept, so ElementName and the world must be final before the
// first call that reads or writes progress.
ElementBase::SavedState& ElementBase::State() const {
    if (state_) return *state_;
    return state_.emplace(SavedState{
        .count = {KeyOf("") + "_SavedData", 0, ACount()},
        .clicks = {KeyOf("NumberOfClicks_"), 0, ACount()},
        .isActivated = {KeyOf("IsActivated_")},
        .isTimer = {KeyOf("IsTimer_")},
        .isMigrated = {KeyOf("IsOldDataSimulated_")},
        .boostMultiplier = {KeyOf("EnergyBoostMultiplier_"), 1.f, AFactor()},
        .costAdded = {KeyOf("CurrentEnergyBoostCostAdded_"), 0.f, AnEnergy()},
    });
}

// The flag is set before the event is logged, so later calls return early and the event is not
// repeated.
bool ElementBase::Activate() {
    if (IsActivated()) return false;
    IsActivated() = true;
    AnalyticsManager::Instance()->LogTaskCompletionEvent(Replace(ElementName, " ", "_"));
    return true;
}

// Price and purchase

BuyTerms ElementBase::Terms() const {
    // A snapshot of this moment: after a purchase or a change of the buy amount, the caller needs
    // new terms.
    return {.energy = Economy(world_).Energy,
            .unitPrice = UnitPrice(),
            .setting = GameManager::BuyMultiplierIndex(),
            .isLocked = UIManager::Instance()->IsMultiplierLocked,
            .owned = GetSavedElements(),
            .limit = Limit()};
}

float ElementBase::ProductionOf(int units) const {
    return EnergyBoost * EnergyBoostMultiplier().Get() * static_cast<float>(units);
}

float ElementBase::GetExtraCostMultiplier() const {
    return ExtraCostMultiplierCurve.EvaluateOr(Fill(GetSavedElements()), ExtraCostMultiplier);
}

// A limit of 0 gives 0 instead of a division by zero. The clamp keeps an element that owns 120 of
// 100 at 1, so the curve and the fill bar stay within their range.
float ElementBase::Fill(int owned) const {
    const int limit = Limit();
    return limit > 0 ? std::clamp(static_cast<float>(owned) / static_cast<float>(limit), 0.f, 1.f) : 0;
}

// With a base cost of 100, a multiplier of 0.1 and an extra share of 0.02, the first step adds 10
// and then 2% of it, making 10.2. The second reaches 20.2 and then 20.604, for a unit price of
// 120.604. The extra share is read from the units owned at this moment, so the order of growing
// the price and adding units matters.
void ElementBase::GrowPrice() {
    currentCostAdded += DefaultEnergyCostMultiplier * DefaultEnergyCost;
    currentCostAdded += GetExtraCostMultiplier() * currentCostAdded;
}

// Checks the terms again instead of relying on the button's state, which dates from the last check
// or refresh. An amount of 0 or a full element also ends in the refusal effect.
bool ElementBase::TryBuy() {
    const BuyTerms terms = Terms();
    if (!terms.CanBuy(terms.Amount())) {
        NotEnoughEnergyEff();
        return false;
    }
    Buy();
    return true;
}

void ElementBase::Buy() {
    // Lets the next refusal show its particle at once.
    notEnoughTime = 0;
    SoundManager::Instance()->PlaySFXOnly(0);
    Purchase();
}

// Meant to be called repeatedly while the button is held. At 0.1 seconds a frame, the first call
// shows a particle, the second brings the total to 0.2 and resets it, and the third shows one
// again.
void ElementBase::NotEnoughEnergyEff() {
    if (notEnoughTime <= 0) ParticleManager::Instance()->GenerateNotEnoughParticle(world_, i_Icon->GetNode());
    notEnoughTime += Time::Delta();
    if (notEnoughTime >= kNotEnoughInterval) notEnoughTime = 0;
}

// Building the card

void ElementBase::CreateCard(const Template& card, const Ref<Node>& list) {
    // Comes before ShowCost below, because UnitPrice includes this amount.
    currentCostAdded = CurrentEnergyBoostCostAdded();
    // Neither flag is saved, so a new card starts as not full and a check has to find it full
    // again.
    IsFinished = false;
    isMaxed_ = false;

    const Ref<Node> root = Instantiate(card, list);
    root->SetName(ElementName);
    root->SetActive(true);
    FindParts(root);

    AddButton->interactable = true;
    AddButton->onClick.Add(this, &ElementBase::AddElement);
    // The call is virtual, so a family that overrides AddElement gets its own version for the hold
    // too.
    UIManager::Instance()->TapAndHold(*this, ButtonObject->Get<PointerTrigger>(),
                                      [self = Ref(this)] { self->AddElement(); });
    // The price of the requested amount, not limited by the room: a setting of 10 at a price of 5
    // shows 50 even if only 3 units fit.
    ShowCost(Terms().Requested());
}

// Parts fetched with Child are required, and a card without one fails here. Those fetched through
// FindImage may be null. ActiveParent and ButtonObject have to be set before the lookups that
// start from them.
void ElementBase::FindParts(const Ref<Node>& root) {
    ButtonObject = root->Child("Button");
    AddButton = ButtonObject->Get<Button>();
    ActiveParent = root->Child("ActiveParent");
    DisableParent = root->Child("DisableParent");
    MultiplierBG = root->FindDescendant("MultiplierBG");  // on the icon or on the button
    MultiplierTxt = MultiplierBG->Child("MultiplierTxt")->Get<Label>();
    t_ElementName = root->Child("Text")->Get<Label>();
    t_Cost = root->Child("Cost")->Get<Label>();
    t_EnergyGained = ActiveParent->Child("EnergyGained")->Get<Label>();
    i_Icon = root->Child("Icon")->Get<Image>();
    i_Progress = root->Child("Progress")->Get<Image>();
    bgImg = FindImage(*root, "bg");
    t_fillImage = FindImage(*ActiveParent, "bgNumberOfUnits_Fill");
    SetBlinkImg(root);
}

void ElementBase::SetBlinkImg(const Ref<Node>& card) {
    BlinkImg = FindImage(*card, "BlinkImg");
}

void ElementBase::SetButtonElements() {
    if (!AddButton) return;
    t_ElementName->SetText(DisplayName());
    for (const char* path : {"Icon", "DisableParent/Picture", "Complete/Picture", "Make100RV/Make100RVIcon",
                             "Make100Gems/Make100GemsIcon"}) {
        // Not every card has all of these pictures, so the missing ones are passed over.
        if (const Ref<Image> picture = FindImage(*Card(), path)) picture->sprite = ElementTexture;
    }
    i_Progress->fillAmount = 0;
    ShowMultiplier();
    ShowGain(Terms().Requested());
}

// The root is not stored but reached from the button, its direct child, so this works only once
// FindParts has run.
Ref<Node> ElementBase::Card() const {
    return ButtonObject->Parent();
}

Ref<Node> ElementBase::Part(std::string_view path) const {
    return Card()->Child(path);
}

// The card's texts

void ElementBase::SetText(std::string_view path, std::string text) const {
    Part(path)->Get<Label>()->SetText(std::move(text));
}

void ElementBase::ShowMultiplier() const {
    MultiplierTxt->SetText(Concat("x", GameManager::BuyMultiplierIndex().Get()));
}

void ElementBase::ShowCost(int amount) const {
    t_Cost->SetText(DataManager::GetString(UnitPrice() * static_cast<float>(amount), true));
}

void ElementBase::ShowGain(int amount) const {
    t_EnergyGained->SetText(Concat("+", DataManager::GetString(GainOf(amount)), " ", GetText("per_second")));
}

void ElementBase::ShowOffer(int amount) const {
    // The button's first child must be the label of the amount.
    ButtonObject->Child(0)->Get<Label>()->SetText(Concat("+", amount));
    ShowCost(amount);
    ShowGain(amount);
}

void ElementBase::ShowCount(int owned) const {
    if (!AddButton) return;
    const Ref<Label> count = ActiveParent->Child("NumberOfUnits")->Get<Label>();
    if (const Ref<Node> target = ActiveParent->FindChild("NumberOfUnitsTarget")) {
        count->SetText(ToText(owned));
        target->Get<Label>()->SetText(ToText(Limit()));
    } else {
        count->SetText(Concat(owned, "/", Limit()));
    }
    // Above the limit the text still tells the real count, such as 120/100, while the bar stops at
    // full.
    if (t_fillImage) t_fillImage->fillAmount = Fill(owned);
}

// The card's views

void ElementBase::ShowParts(std::initializer_list<std::string_view> paths, bool shown) const {
    const Ref<Node> card = Card();
    for (const std::string_view path : paths) {
        if (const Ref<Node> part = card->FindChild(path)) part->SetActive(shown);
    }
}

void ElementBase::ShowShop(bool shown) const {
    for (const Ref<Node>& part : {MultiplierBG, ActiveParent, ButtonObject}) part->SetActive(shown);
    ShowParts({"Energy"}, shown);
    // The cost label is not among the parts switched above, so it is emptied instead. Showing the
    // shop again does not bring the text back; a ShowOffer or ShowCost has to follow.
    if (!shown) t_Cost->SetText("");
}

void ElementBase::ShowLocked(const Sprite& icon, std::string requirement) {
    ShowShop(false);
    DisableParent->SetActive(true);
    i_Icon->sprite = icon;
    SetText("DisableParent/Text", std::move(requirement));
}

// Undoes ShowLocked, including the icon, but leaves the price and the gain to the ShowOffer that
// follows.
void ElementBase::ShowUnlocked() {
    ShowShop(true);
    DisableParent->SetActive(false);
    i_Icon->sprite = ElementTexture;
    ShowCount(GetSavedElements());
}

void ElementBase::ShowMaxed() {
    // Set first, so that later refreshes find the card maxed and keep its controls hidden.
    SetIsMaxed(true);
    SetText("TextM", GetText("maxed"));
    i_Icon->SetEnabled(false);
    ShowParts({"Complete"}, true);
    // Virtual, so Make100Element removes its two batch buttons here as well.
    HideBuyControls();
}

void ElementBase::HideBuyControls() {
    ShowShop(false);
    DisableParent->SetActive(false);
    ShowParts({"Cost", "Progress"}, false);
    // A finger may still be on the button that has just disappeared.
    StopHold();
}

void ElementBase::AnnounceUnlock() const {
    UIManager::Instance()->EnableUnlockItemMessage(Concat(DisplayName(), " ", GetText("new_text_685")), ElementTexture);
    ParticleManager::Instance()->GenerateSparkles(t_ElementName->GetNode());
}

// The buy button

void ElementBase::CheckEnergy() {
    // Until Activate has saved the unlock, the card belongs to CheckElement, and a refresh must
    // not draw an offer over the locked view.
    if (!IsWorldLoaded() || !IsActivated()) return;
    try {
        Refresh();
    } catch (const std::exception&) {
        // Deliberately silent: a faulty card would fill the log, once a second.
    }
}

void ElementBase::Refresh() {
    // One set of terms serves the offer and the button, so the price shown and the permission to
    // buy cannot disagree.
    const BuyTerms terms = Terms();
    ShowMultiplier();
    ShowOffer(terms.Amount());
    EnableBuying(terms.CanBuy(terms.Amount()));
    // Comes after the offer, because ShowOffer writes a cost that this has to clear again.
    if (IsMaxed()) HideBuyControls();
}

// Disabling also resets the hold, so that it does not go on from a button that can no longer buy.
bool ElementBase::EnableBuying(bool enabled) {
    AddButton->interactable = enabled;
    if (!enabled) UIManager::Instance()->ResetTapAndHold(*this);
    return enabled;
}

// Changes only the hit test of the image; interactable, and with it BuyTint, stays as it was.
void ElementBase::LetButtonTakeTouches(bool take) const {
    AddButton->GetImage()->hitTest = take;
}

// Follows the button's current state, so EnableBuying has to run first.
Color ElementBase::BuyTint() const {
    const auto ui = UIManager::Instance();
    return AddButton->interactable ? ui->btnOnColor : ui->btnOffColor;
}

void ElementBase::StopHold() {
    UIManager::Instance()->ResetTapAndHold2(*this);
}

}  // namespace game
