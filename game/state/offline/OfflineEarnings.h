#pragma once

#include "game/state/Singleton.h"
#include "game/state/offline/OfflineRules.h"

namespace game {

class WorldManager;

// The offline screen of every world: what the time away earned, and the offers that multiply it.
class OfflineEarnings : public Singleton<OfflineEarnings> {
public:
    static void Describe(engine::TypeBuilder<OfflineEarnings>& type);

    // Pays the world for the time since its close time, if that is long enough, and grows the disaster meters.
    void Calculate(WorldManager& world);
    bool IsOfflineOpen() const { return isOpen_; }

    // The screen's buttons
    void CloseOfflineScreen();
    void WatchVideoAndDoubleEnergy();
    void GetMoreOfflineEnergyWithDiamonds();
    // Shows the last screen again without paying. Its offers would pay again.
    void ReopenOfflineScreen();
    void ShowGainEffect();

    engine::Ref<engine::Node> g_OfflineScreen;
    engine::Ref<engine::Label> t_OfflineEnergyEarned, t_OfflineTimer;
    engine::Ref<engine::Label> t_OfflineMaxTime, t_OfflineMaxPercent, t_OfflineHours;  // each optional
    engine::Ref<engine::Label> t_WatchGetText, t_DiamondGetText, t_DiamondCostText;
    engine::Ref<engine::Button> b_WatchVideoOffline;
    engine::List<engine::Ref<engine::Image>> EnergyImages;  // all show the active world's energy

private:
    void OpenOfflineScreen(WorldManager& world, const OfflinePayout& payout);
    void ShowTimes(const OfflinePayout& payout);
    void ShowAmounts(float energy);
    void MoreEnergyAfterVideo();
    void PayBonus(float multiplier);
    void SetCurrentScreen();

    engine::Ref<WorldManager> world_;  // of the latest screen
    bool isOpen_ = false;
    bool isDirectCloseFromOffline_ = false;  // no offer was taken
};

}  // namespace game
