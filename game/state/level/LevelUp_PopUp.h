#pragma once

#include "game/state/Singleton.h"

namespace game {

// The rewards for a level, each a multiple of 20 seconds of the active world's production.
class LevelUp_PopUp : public Singleton<LevelUp_PopUp> {
public:
    static constexpr int baseEarning_Sec = 20;
    static constexpr int claimDiamond_x = 50;
    static constexpr int claim5SecVideo_x = 10;
    static constexpr int claim30SecVideo_x = 30;
    static constexpr int claimFree_x = 30;

    static void Describe(engine::TypeBuilder<LevelUp_PopUp>& type);

    void UpdateEnergyImage();

    // The popup's buttons
    void EarnByFree();
    void EarnByDiamond();
    void EarnByVideo30();
    // For layouts with a first free reward or a short video. Neither asks for anything.
    void EarnByFirstFree();
    void EarnByVideo5_Reward();

    engine::Ref<engine::Label> baseRewardEnergyText;
    engine::Ref<engine::Label> diamondRewardEnergyText, diamondDisplayEnergyText;
    engine::Ref<engine::Label> videoRewardEnergy30Text, videoDisplayEnergy30Text;
    engine::List<engine::Ref<engine::Image>> EnergyImages;  // all show the active world's energy
    // Each optional
    engine::Ref<engine::Node> otherBtnsObj, collectByFreeObj;
    engine::Ref<engine::Label> videoRewardEnergy5Text, videoDisplayEnergy5Text, EarnTextFreeText;

private:
    void OnStart() override;
    void OnEnable() override;
    void EarnByVideo30_Reward();
    void Grant(int multiplier);

    float baseEarn_ = 0;
};

}  // namespace game
