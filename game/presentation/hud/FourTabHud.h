#pragma once

#include "engine/assets/Template.h"
#include "game/presentation/hud/WorldHud.h"

namespace game {

// The screens of Earth and of both Mars stages: creation, preservation, protection and upgrades.
class FourTabHud : public WorldHud {
public:
    enum Tab { kCreation, kPreservation, kProtection, kUpgrades };

    static void Describe(engine::TypeBuilder<FourTabHud>& type);
    using WorldHud::WorldHud;

    void OpenCreationScreen() override { OpenTab(kCreation); }
    void OpenPreservationScreen() { OpenTab(kPreservation); }
    void OpenProtectionScreen() { OpenTab(kProtection); }
    void OpenUpgrades() override { OpenTab(kUpgrades); }

    // Set in the scene: the other two screens, and for each tab the template of a row and the parent of its rows.
    engine::Ref<engine::Node> PreservationScreen, AtmosphereScreen;
    engine::Template g_CreationTemplate, g_PreservationTemplate, g_ProtectionTemplate;
    engine::Ref<engine::Node> t_CreationParent, t_PreservationParent, t_ProtectionParent;

protected:
    // What a world does once the tab is showing. By default, it checks its rows.
    virtual void OnTabOpened(Tab /*tab*/) { CheckRows(); }
    virtual engine::Ref<engine::Node> CurrentUpgradesScreen() const { return UpgradesScreen; }

private:
    void OpenTab(Tab tab);
};

}  // namespace game
