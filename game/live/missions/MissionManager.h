#pragma once

#include "game/live/missions/MissionManagerBase.h"
#include "game/state/Singleton.h"

namespace game {

// Earth's missions, and the gems that every third claim brings on either Earth.
class MissionManager : public Singleton<MissionManager, MissionManagerBase> {
public:
    static void Describe(engine::TypeBuilder<MissionManager>& type);
    MissionManager() : Singleton(World::Earth) {}

    void OpenMissionGemsRewardPopup();
    void CloseMissionGemsRewardPopup();
    void CloseWithRVMissionGemsRewardPopup();
    int GetGems = 1;
    int GetGems_RV = 7;

    // The bar that counts the claims of the Earth on screen
    NodeRef MissionProgressBarBGObj;
    engine::Ref<engine::Image> MissionProgressBar;

private:
    void OnCreate() override;
    void PayGems(int gems);

    NodeRef MissionGemsRewardPopup, DiamondImgObj;
    LabelRef GemsText, GemsRVText, MissionProgressBarTxt;
};

}  // namespace game
