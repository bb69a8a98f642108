#pragma once

#include "game/state/Singleton.h"

namespace game {

// Lets gems or a time warp drift across Earth's screen. A tap pays them, as a rule after a video.
class RandomRewardManager : public Singleton<RandomRewardManager> {
public:
    enum Kind { kGems, kTimeWarp };

    static void Describe(engine::TypeBuilder<RandomRewardManager>& type);

    // Called by Earth's tick when a reward is due.
    void CreateRandomRewards();
    // Hides the reward. Its flight still runs out before the next is counted.
    void DisableReward();
    bool IsMoving = false;

    // The tap
    void Reward();
    // The videos of the two rewards
    void Watch();
    void WatchVideoForTimeTravel();
    // Their small shares without a video, for a scene that has the offer popups
    void GetFreeDiamonds();
    void GetFreeTimeTravel();

    // Set in the scene
    NodeList g_RandomRewards;  // by Kind, and one more at the end that is never drawn
    engine::Ref<engine::Label> gemsText;
    engine::List<engine::Ref<engine::Image>> energyIcons;
    engine::Ref<engine::Node> g_DiamondsPopUp, g_TimeTravelPopUp;  // optional

private:
    void OnStart() override { UpdateEnergy(); }
    void UpdateEnergy() const;
    void BringRandomRewards();
    void Land();
    static void WatchReward2();

    int CurrentRandomRewards = kGems;
    int randomGemsNo = 0;
    bool isFreeForSubscribers_ = false;
};

}  // namespace game
