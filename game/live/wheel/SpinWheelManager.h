#pragma once

#include "engine/draw/Sprite.h"
#include "engine/prefs/Saved.h"
#include "game/state/Limits.h"
#include "game/state/RemoteParameters.h"
#include "game/state/Singleton.h"

namespace game {

// The fortune wheel's screen: the spins that the player has, the three ways to spin, and what each sector pays.
class SpinWheelManager : public Singleton<SpinWheelManager> {
public:
    using LabelRef = engine::Ref<engine::Label>;

    static void Describe(engine::TypeBuilder<SpinWheelManager>& type);

    // Spins owned, and video spins left until Earth's tick refills them. Writing either refreshes its labels.
    engine::Saved<int> CurrentSpinSheelsAvailable{"CurrentSpinSheelsAvailable", DVR::LUCKYSPIN_FREE_START,
                                                  ACount().Then(&ShowSpins)};
    engine::Saved<int> CurrentWatchSpinSheelsAvailable{
        "CurrentWatchSpinSheelsAvailable", RemoteParameters::Rewarded_Number_Spin, ACount().Then(&ShowVideoSpins)};
    engine::DateTime NextTimeForWatchAdsAvailable();
    void SetNextTimeForWatchAdsAvailable(engine::DateTime time) { nextRefill_ = time; }

    // Refreshes the screen, as it opens and after each reward.
    void Init();
    void UpdateFreeSpinWheel();

    // The buttons. While a spin is pending or turning they do nothing and charge nothing.
    void SpinWithSpinsAvailable();
    void SpinWithWatchAvailable();
    void SpinWithDiamonds();

    void RewardUser(int index);

    // Set in the scene
    engine::Ref<engine::Image> Spin_Wheel;
    engine::Sprite Spin_Wheel_World1, Spin_Wheel_World2, Spin_Wheel_Mars, Spin_Wheel_Mars2;
    engine::List<LabelRef> valueLabels, secondsLabels;  // of each sector; only a boost has seconds
    LabelRef t_DiamondCost, t_SpinsAvailable, t_SpinsAvailableHUD, t_WatchSpinsAvailable, t_NextSpinsIn;
    engine::Ref<engine::Node> g_SpinAvail, g_BottomButtons, g_SpinsAvailableHUD;
    engine::Ref<engine::Button> b_Watch;

private:
    void OnStart() override;

    static int ShowSpins(int count);
    static int ShowVideoSpins(int count);
    void Update_Spin_Wheel_Image();
    void LabelSectors() const;

    // Answers a button, and tells whether a spin may start.
    bool AcceptPress() const;
    void WathedAndRotate();
    void RotateWheel();

    engine::Saved<engine::DateTime> nextRefill_{"NextTimeForWatchAdsAvailable"};
};

}  // namespace game
