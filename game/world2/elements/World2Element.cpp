/*
 * Decides whether a card of the second Earth can be bought, and turns the units owned into a
 * cutoff on the element's material. CheckElement calls the steps that kinds override, from IsOpen
 * to ShowComplete. Purchase and GrantBatch pass the element to the planet manager, while
 * RevealPurchase and RevealGrant take a host and bring the material to its new value, by tween or
 * at once. The running tween and its host are kept as a pair, so that a new reveal can end both.
 */
#include "game/world2/elements/World2Element.h"

#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "game/elements/placement/EnableObjectsOnPlanetManager.h"
#include "game/world2/GameManagerWorld2.h"

namespace game {

using namespace engine;

namespace {

constexpr float kShowsNothing = 0.01f;
constexpr float kNearlyAll = 0.999f;
constexpr float kMoreThanAll = 1.001f;

}  // namespace

void World2Element::Describe(TypeBuilder<World2Element>& type) {
    type.Base<Make100Element>()
        .Field("MaxLimit", &World2Element::MaxLimit)
        .Field("IsReverseCutOff", &World2Element::IsReverseCutOff)
        .Field("RevealCurve", &World2Element::RevealCurve);
}

void World2Element::CreatePlainCard(const Template& card, const Ref<Node>& list) {
    ElementBase::CreateCard(card, list);
}

// The check

bool World2Element::CheckElement() {
    if (!IsWorldLoaded()) return false;
    // The terms and the open state are read ahead of the guarded block because the return value
    // needs them after it.
    const BuyTerms terms = Terms();
    const bool isOpen = IsOpen();

    Guard("Checking a card of the second Earth", [&] {
        ShowMultiplier();
        if (!isOpen) {
            ShowLocked(GameManagerWorld2::Instance()->DisableElementIcon, LockText());
        } else {
            // This comes before Activate, so on the check that opens the card the gems offer still
            // goes by the earlier IsActivated.
            if (!IsMaxed()) ShowOpen(terms.Amount());
            // Also when it is maxed, since a starter pack may have filled it while it was locked.
            if (Activate()) OnFirstOpened();
        }
        if (terms.owned == FullCount()) ShowComplete();
    });
    return EnableBuying(isOpen && !terms.IsFull() && terms.energy >= terms.PriceOf(terms.Amount()));
}

void World2Element::ShowOpen(int amount) {
    ShowUnlocked();
    if (Make100GemsBtn && IsActivated()) ShowGemsOffer();
    ShowOffer(amount);
}

void World2Element::OnFirstOpened() {
    if (index > 0) AnnounceUnlock();
}

void World2Element::ShowComplete() {
    ShowMaxed();
    if (ContainsIgnoreCase(DisplayName(), "max")) SetText("TextM", "");
}

// Buying

void World2Element::Purchase() {
    EnableObjectsOnPlanetManager::Instance()->CalculateObjects(Ref(this));
}

void World2Element::GrantBatch(Payment) {
    EnableObjectsOnPlanetManager::Instance()->CalculateObjectsFree(Ref(this), BatchSize());
}

std::string World2Element::Make100Tag() const {
    return "_w2:" + ToLower(ElementName);
}

// The reveal

float World2Element::OwnedShare() const {
    // Units above the limit do not count: 130 saved with a limit of 100 gives 1. Without the
    // casts, 25 of 100 would divide to 0 instead of 0.25.
    return static_cast<float>(std::min(GetSavedElements(), Limit())) / static_cast<float>(FullCount());
}

float World2Element::ClampedTarget() const {
    const float value = RevealValue(OwnedShare());
    return IsReverseCutOff ? std::clamp(value, kShowsNothing, 1.f) : 1 - value;
}

float World2Element::OvershootingTarget() const {
    const float value = RevealValue(OwnedShare());
    // A curve that ends a hair short still counts as complete: 0.9995 becomes 1.001, while 0.5
    // stays 0.5.
    return value > kNearlyAll ? kMoreThanAll : value;
}

void World2Element::LoadElements() {
    Material->SetFloat("_Cutoff", IsReverseCutOff ? ClampedTarget() : OwnedShare());
}

void World2Element::RevealPurchase(const Ref<EnableObjects>& host, float seconds) {
    // This has to come before revealHost_ is overwritten, or the earlier host could no longer be
    // reached to destroy it.
    CancelReveal();
    revealHost_ = host;
    host->World2ElementMaterial = Material;
    // Starting from what the material shows now lets a purchase that cuts a reveal short carry on
    // without a jump.
    const float shown = Material->GetFloat(IsPoliticalMap() ? "_BakeCut" : "_Cutoff");
    const auto lerp = IsPoliticalMap() ? &EnableObjects::LerpCountryMaterial : &EnableObjects::LerpMaterial;
    reveal_ = Tween::Value(host, shown, PurchaseTarget(), seconds, [=](float amount) { (*host.*lerp)(amount); });
    reveal_.OnComplete(this, [this, host] {
        host->DestroyGO();
        OnRevealed();
    });
}

void World2Element::RevealGrant(const Ref<EnableObjects>& host) {
    CancelReveal();
    Material->SetFloat("_Cutoff", GrantTarget());
    host->DestroyGO();
}

// An older, longer reveal would otherwise end last and set the globe back.
void World2Element::CancelReveal() {
    // A reveal that ran to its end has already destroyed its host, so this test also prevents a
    // second DestroyGO.
    if (!reveal_.IsRunning()) return;
    reveal_.Cancel();
    revealHost_->DestroyGO();
}

}  // namespace game
