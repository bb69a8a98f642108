/*
 * Runs the parts of a world's screen that the worlds have in common: the energy counter, the bar
 * of tabs and the blinking warning on one tab. Of finds the instance for a world and remembers it,
 * so that other code can reach it without a reference of its own. Opening a tab is split into
 * SelectTab for the looks, RecordTab for the shared state and CheckRows for the buy buttons, which
 * the derived classes combine. The warning is a routine that runs until AnimateProtectionButton
 * stops it.
 */
#include "game/presentation/hud/WorldHud.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/presentation/hud/UIManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

namespace {

// These count from zero in lists that the scene fills, so reordering the groups or tabs there
// moves the icon's lookup or the warning to another node.
constexpr int kCounterGroup = 1;
constexpr int kWarningTab = 2;

Static<PerWorld<Ref<WorldHud>>> huds;

}  // namespace

void WorldHud::Describe(TypeBuilder<WorldHud>& type) {
    type.Field("groups", &WorldHud::groups)
        .Field("Energy", &WorldHud::Energy)
        .Field("EnergyPerSec", &WorldHud::EnergyPerSec)
        .Field("rateUnit", &WorldHud::rateUnit)
        .Field("t_HumanPopulation", &WorldHud::t_HumanPopulation)
        .Field("t_HumansPerSecond", &WorldHud::t_HumansPerSecond)
        .Field("CreationScreen", &WorldHud::CreationScreen)
        .Field("UpgradesScreen", &WorldHud::UpgradesScreen)
        .Field("g_UpgradesTemplate", &WorldHud::g_UpgradesTemplate)
        .Field("t_UpgradesParent", &WorldHud::t_UpgradesParent)
        .Field("UpgradeOfflineTimeButton", &WorldHud::UpgradeOfflineTimeButton)
        .Field("UpgradeOfflineCapacityButton", &WorldHud::UpgradeOfflineCapacityButton)
        .Field("UpgradeTapEnergyButton", &WorldHud::UpgradeTapEnergyButton)
        .Field("i_BottomUIButtons", &WorldHud::i_BottomUIButtons)
        .Field("s_BottomUINormalButton", &WorldHud::s_BottomUINormalButton)
        .Field("s_BottomUIActiveButton", &WorldHud::s_BottomUIActiveButton)
        .Method("OpenCreationScreen", &WorldHud::OpenCreationScreen)
        .Method("OpenUpgrades", &WorldHud::OpenUpgrades);
}

// One miss searches the scene and files every hud found under its own world, so the others need no
// search of their own. A world without a hud keeps an empty entry, and each call for it searches
// again.
Ref<WorldHud> WorldHud::Of(World world) {
    if (!(*huds)[world]) {
        for (const Ref<WorldHud>& hud : Scene::FindAll<WorldHud>()) (*huds)[hud->world_] = hud;
    }
    return (*huds)[world];
}

void WorldHud::OnCreate() {
    // Taken before any blinking can tint a tab, and used later to undo the tint. It needs at least
    // one tab, and stands for the resting color of the warning tab too.
    BottomColor = i_BottomUIButtons[0]->color;
}

void WorldHud::SetShown(bool shown) {
    for (const Ref<Node>& group : groups) group->SetActive(shown);
}

Ref<Node> WorldHud::EnergyIcon() const {
    // With fewer than two groups there is no counter group, and the result is null.
    return groups.Has(kCounterGroup) ? groups[kCounterGroup]->FindDescendant("EnergyIcon") : nullptr;
}

void WorldHud::SetUI() {
    Energy->SetText(DataManager::GetString(Economy(world_).Energy, true));
    // During a boost the label counts its seconds down, and is not a rate.
    rateUnit->SetActive(GameManager::Instance()->EnergyGeneratedPerSecondMultiplierTimer <= 0);
    UIManager::Instance()->ShowMultiplier();
}

// The two lists run in parallel, so there must be at least as many screens as tabs. With three
// tabs and index 1, screen 1 is shown and tab 1 marked, while 0 and 2 are hidden and unmarked.
void WorldHud::SelectTab(const NodeList& screens, const ImageList& tabs, int index) const {
    for (int i = 0; i < tabs.Count(); ++i) {
        screens[i]->SetActive(i == index);
        tabs[i]->sprite = i == index ? s_BottomUIActiveButton : s_BottomUINormalButton;
    }
}

void WorldHud::RecordTab(LastEvent event, Screens type) const {
    UIManager::Instance()->CurrentScreen = Screens::Game;
    GameManager::Instance()->lastEvent = event;
    WorldManager::Of(world_)->Screentype = type;
}

bool WorldHud::IsWorldLoaded() const {
    return WorldManager::Of(world_)->IsGameManagerLoadComplete;
}

void WorldHud::CheckRows() const {
    // Before the world has loaded this does nothing, so a tab may be opened early.
    if (IsWorldLoaded()) WorldManager::Of(world_)->CheckElements();
}

void WorldHud::AnimateProtectionButton(bool IsAnimate) {
    // Callers may repeat the same request: a running blink is neither restarted nor doubled.
    if (IsAnimate == prButton.IsRunning()) return;
    if (IsAnimate) {
        prButton = StartRoutine(Blink());
    } else {
        prButton.Stop();
        // The routine has no end of its own at which it could put the color back, so it is done
        // here.
        i_BottomUIButtons[kWarningTab]->color = BottomColor;
    }
}

// The tab turns red at once and stays so, while its sprite changes every half second: active at
// 0.5 s, normal at 1.0 s, active at 1.5 s. The loop never ends by itself.
Routine WorldHud::Blink() {
    const Ref<Image> tab = i_BottomUIButtons[kWarningTab];
    tab->color = Color::Hex(0xF35C5C);
    for (bool lit = true;; lit = !lit) {
        co_await Seconds(0.5f);
        tab->sprite = lit ? s_BottomUIActiveButton : s_BottomUINormalButton;
    }
}

}  // namespace game
