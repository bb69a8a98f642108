/*
 * Drives one row of an upgrades tab through the named nodes below its root. A card or list creates
 * the row, wires its two buttons, and then on each refresh sets texts, icon and button states. The
 * methods are const because they change the scene's nodes and leave the reference to the root
 * alone. Nearly all of them go through the root unchecked, so a caller whose row may be unmade or
 * destroyed tests the row first.
 */
#include "game/upgrades/UpgradeRow.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/elements/core/ElementBase.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hud/WorldHud.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/upgrades/Boost.h"

using namespace engine;

namespace game {
namespace {
constexpr float kHideDelay = 0.3f;
}

UpgradeRow UpgradeRow::Create(const Template& row, const Ref<Node>& list) {
    return UpgradeRow(Instantiate(row, list));
}

UpgradeRow UpgradeRow::Create(World world) {
    const Ref<WorldHud> hud = WorldHud::Of(world);
    return Create(hud->g_UpgradesTemplate, hud->t_UpgradesParent);
}

// Throws when the name is absent, so a misnamed node in a template shows up at once with the path
// of the row.
Ref<Node> UpgradeRow::Part(std::string_view name) const {
    Ref<Node> part = root_->FindDescendant(name);
    if (!part) throw std::out_of_range(Concat(root_->Path(), " has no ", name));
    return part;
}

void UpgradeRow::SetText(std::string_view name, std::string text) const {
    Part(name)->Get<Label>()->SetText(std::move(text));
}

void UpgradeRow::SetIcon(const Sprite& icon) const {
    Part("Icon")->Get<Image>()->sprite = icon;
}

void UpgradeRow::OnBuy(Action buy) const {
    Wire(Part("Button")->Get<Button>(), std::move(buy));
}

// The sound plays on the press, before the video is asked for. The reward goes along to WatchVideo
// and is not run here.
void UpgradeRow::OnWatch(std::string placement, Action reward) const {
    Wire(Part("WatchButton")->Get<Button>(), [placement = std::move(placement), reward = std::move(reward)] {
        SoundManager::Instance()->PlaySFX(0);
        WatchVideo(placement, reward);
    });
}

void UpgradeRow::EnableBuying(bool enabled) const {
    Part("Button")->Get<Button>()->interactable = enabled;
}

void UpgradeRow::ShowCost(float price) const {
    SetText("Cost", DataManager::GetString(price));
}

void UpgradeRow::OfferAs(bool isFree) const {
    Part("Button")->SetActive(!isFree);
    Part("WatchButton")->SetActive(isFree);
}

// Buying needs both a unit and the means, while the video needs only a unit because it has no
// price. With 0 units both buttons are dead and the grey silhouette shows.
void UpgradeRow::ShowElement(const ElementBase& element, bool canBuy) const {
    const bool owned = OwnsAny(element);
    SetIcon(owned ? element.ElementTexture : GameManager::Instance()->DisableElementIcon);
    // The locked icon is only a padlock, which lies over a grey picture of the element.
    const Ref<Node> silhouette = Part("Silhouette");
    silhouette->Get<Image>()->sprite = element.ElementTexture;
    silhouette->SetActive(!owned);
    EnableBuying(owned && canBuy);
    Part("WatchButton")->Get<Button>()->interactable = owned;
    SetText("CurrentText", YieldText(element));
}

// A fraction of 0.25 rises as "25%". It also records the upgrade as the last event, for paid steps
// and videos alike.
void UpgradeRow::Celebrate(float fraction, const Sprite& icon) const {
    ParticleManager::Instance()->GeneratePlusParticle(Concat(ToInt(fraction * 100), "%"), Part("Icon"), icon);
    RecordUpgrade();
}

// The "Energy" node is optional: it is looked up directly, as Part would throw for a row without
// one.
void UpgradeRow::ShowSpending() const {
    if (const Ref<Node> energy = Part("Button")->FindDescendant("Energy")) {
        ParticleManager::Instance()->GenerateEnergyDrain(energy);
    }
}

void UpgradeRow::HideSoon() const {
    // Out of sight there is no effect to wait for.
    if (root_->ActiveInHierarchy()) {
        GameManager::Instance()->DisableObjectAfterSomeTime(root_, kHideDelay);
    } else {
        root_->SetActive(false);
    }
}

// Clearing first means that wiring a button again replaces its action, so one press cannot buy
// twice.
void Wire(const Ref<Button>& button, std::function<void()> action) {
    button->onClick.Clear();
    button->onClick.Add(std::move(action));
}

void RecordUpgrade() {
    GameManager::Instance()->lastEvent = LastEvent::UpgradeInUpgrades;
}

}  // namespace game
