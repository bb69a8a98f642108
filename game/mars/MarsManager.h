#pragma once

#include "game/state/WorldManager.h"
#include "game/upgrades/cards/Upgrade.h"
#include "game/upgrades/lists/BoostList.h"

namespace game {

// What the managers of the two Mars stages share, whatever their elements: the tick, the upgrades and the lock.
class MarsManager : public WorldManager {
public:
    static void Describe(engine::TypeBuilder<MarsManager>& type);
    using WorldManager::WorldManager;

    void Operations() override;
    // When the upgrades tab opens: the rows that are not refreshed each second.
    virtual void CheckBoosts() { Upgrades->CheckElement(); }

    void ActivateUI(bool IsActivate) override { ActivateMarsUI(IsActivate); }
    void ActivateMarsUI(bool IsActivate);
    void OnEnter() override;

    // One popup serves both stages.
    void OpenUnlockPopup() override;
    void CloseUnlockPopup() override;
    void ShowUnlockCountdown(const std::optional<UnlockCountdown>& countdown) override;

    // Set in the scene
    engine::Ref<engine::Node> g_MarsMainObject;  // the planet, hidden until the first visit
    engine::Ref<BoostList> Upgrades;
    engine::List<engine::Ref<Upgrade>> OfflineUpgrades;  // capacity, time, tap

protected:
    void BuildPlanet() override;
    virtual void LoadUpgrades();
    void OnLoaded() override;
    void CheckOfflineUpgrades() const;

private:
    void GrowPopulation() const;
};

}  // namespace game
