#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Math.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "game/presentation/Screens.h"
#include "game/state/Forward.h"
#include "game/state/LastEvent.h"
#include "game/state/World.h"

namespace game {

// The base of the four worlds' screen managers: a world's energy counter, and its sheet with a bar of tabs.
class WorldHud : public engine::Component {
public:
    using ImageList = engine::List<engine::Ref<engine::Image>>;

    static void Describe(engine::TypeBuilder<WorldHud>& type);
    explicit WorldHud(World world) : world_(world) {}

    // Empty for a world whose screens are not in the scene.
    static engine::Ref<WorldHud> Of(World world);
    static engine::Ref<WorldHud> Active() { return Of(ActiveWorld()); }
    World GetWorld() const { return world_; }

    // The groups that are shown only in this world. The second holds the node "EnergyIcon".
    NodeList groups;
    void SetShown(bool shown);
    engine::Ref<engine::Node> EnergyIcon() const;

    // Once a second: the energy, and the label of the buy multiplier.
    void SetUI();

    virtual void OpenCreationScreen() = 0;
    virtual void OpenUpgrades() = 0;
    // The third tab blinks red while a disaster is near.
    void AnimateProtectionButton(bool IsAnimate);

    // Set in the scene
    engine::Ref<engine::Label> Energy, EnergyPerSec;
    engine::Ref<engine::Node> rateUnit;  // the words after EnergyPerSec
    engine::Ref<engine::Label> t_HumanPopulation, t_HumansPerSecond;
    engine::Ref<engine::Node> CreationScreen, UpgradesScreen;  // a list's screen holds a "Scroll View"
    engine::Template g_UpgradesTemplate;
    engine::Ref<engine::Node> t_UpgradesParent;
    engine::Ref<engine::Button> UpgradeOfflineTimeButton, UpgradeOfflineCapacityButton, UpgradeTapEnergyButton;
    ImageList i_BottomUIButtons;
    engine::Sprite s_BottomUINormalButton, s_BottomUIActiveButton;

protected:
    // A tab is opened in three steps, of which a bar of tabs within a tab may need only the first two.
    // Shows one of the screens and marks its tab.
    void SelectTab(const NodeList& screens, const ImageList& tabs, int index) const;
    // Tells the rest of the game which tab is open.
    void RecordTab(LastEvent event, Screens type) const;
    // Brings the buy buttons up to date, if the world has loaded.
    void CheckRows() const;
    bool IsWorldLoaded() const;

    void OnCreate() override;

private:
    engine::Routine Blink();

    World world_;
    engine::Color BottomColor;
    engine::RoutineHandle prButton;
};

}  // namespace game
