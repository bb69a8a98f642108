#pragma once

#include <string>

#include "game/state/Singleton.h"

namespace game {

// Time travel: pays at once what the active world would produce in some seconds, for gems, a video or nothing.
class TimeTravelManager : public Singleton<TimeTravelManager> {
public:
    static void Describe(engine::TypeBuilder<TimeTravelManager>& type);

    // The energy of that many seconds in the active world, with prestige and boost. IsAdd also pays it.
    static float GetTimeWarpEnergy(float time);
    static float AddGetTimeWarpEnergy(float time, bool IsAdd);

    // Refreshes the items, on the time-travel screen and in the store.
    void Init();
    // Asks whether to take an item: 0 to 2 cost gems, 3 is free.
    void ButItem(int index);
    void WatchAndGet();

    // The animation: the planet races for two seconds, then the reward shows.
    void OpenPopup(const std::string& text, const std::string& energy);
    void ClosePopup();

    // The labels of the three gem items, and of their copies in the store
    engine::Ref<engine::Label> t_Item1Value, t_Item2Value, t_Item3Value, t_Item1Cost, t_Item2Cost, t_Item3Cost;
    engine::Ref<engine::Label> t_Item1ValueNew, t_Item2ValueNew, t_Item3ValueNew;
    engine::Ref<engine::Label> t_Item1CostNew, t_Item2CostNew, t_Item3CostNew;
    engine::Ref<engine::Label> t_WatchSeconds;
    engine::Ref<engine::Button> b_WatchSeconds;
    engine::List<engine::Ref<engine::Image>> EnergyIcons;  // all show the active world's energy

    engine::Ref<engine::Node> g_TimeTravelAnimObj, g_TimeTravelAnimFirstObj, g_TimeTravelAnimSecondObj;
    engine::Ref<engine::Label> t_TimeTravelAnimInfo, t_TimeTravelAnimReward;

private:
    void BuyOkay(int index);
    void AddEnergyByVideo();
    void Travel(float seconds);
    void EnableSecondAnimObj();
    void SetRacing(bool racing);
};

}  // namespace game
