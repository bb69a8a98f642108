#pragma once

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "game/live/missions/MissionBase.h"

namespace game {

// The missions of one Earth, which are played strictly one after another: the current one's row, the popup that pays
// for it, and the count of claims towards gems. The bar and the popup of those gems are MissionManager's.
class MissionManagerBase : public engine::Component {
public:
    using MissionList = engine::List<engine::Ref<MissionBase>>;
    using NodeRef = engine::Ref<engine::Node>;
    using LabelRef = engine::Ref<engine::Label>;

    static void Describe(engine::TypeBuilder<MissionManagerBase>& type);
    explicit MissionManagerBase(World world);
    // Empty for a world without missions.
    static engine::Ref<MissionManagerBase> Of(World world);

    // From the world's manager: once its elements are loaded, each tick, and for all energy earned.
    void Initialize();
    void Operate();
    void CheckForEarnMissionAndAdd(float amount);
    // These two show the icon and the bar, unless all missions are done.
    void CheckAllMissions();
    void UpdateMissionProgress();

    // The list
    MissionList GetMissions() const;  // the first that is not claimed, if any
    void RefreshList();
    void AnimateAndRefreshList(const NodeRef& row, const engine::Ref<MissionBase>& mission);
    // Overwrites the missions' amounts with the tuning values.
    void SetMissionValues();
    MissionList Missions;
    MissionList CurrentMissions;  // those that have a row

    // The panel that holds the row
    void OpenMissions();
    void CloseMissions();
    void ToggleMissions();
    void AnimateMission();

    // The claim. The mission counts as claimed once the popup opens, and each choice pays seconds of production.
    void OpenMissionCompletePopup();
    void CallCollectByFree();
    void CallCollectRVVideo();
    void CallCollectByDiamond();
    void CallClose();
    static constexpr int freeEnergyTime = 15;
    int rvEnergyTime = 75;
    int gemEnergyTime = 75;  // paid twice over

    // Set in the scene
    engine::Sprite CashIcon, world2_0Icon, marsIcon;
    NodeRef g_MissionsHUDIcon;
    NodeRef dummyObject;  // where the energy of a mission's own reward flies from

protected:
    void OnCreate() override;

private:
    void AddRow(const engine::Ref<MissionBase>& mission);
    void ShowChoices();
    void Pay(int seconds);
    void IncressMissionCount();
    void CheckNGetMissionGems();

    engine::Template missionRowTemplate, AnimateCompletedMissionIcon;
    NodeRef g_MissionsScreen, missionObjsParent, notificationObj;
    LabelRef t_Notif;
    NodeRef missionCompletePopup, OtherBtnsObj, CollectByFreeObj, CloseBtn, EnergyImgObj;
    LabelRef FreeEnergyTxt, RVEnergyTxt, GemsEnergyTxt, EarnTextFree;

    engine::Saved<int> collected_, target_;
    engine::Saved<bool> hasClaimedBefore_{"CollectByFreeByMission"};  // on either Earth
    engine::Ref<MissionBase> currMission;
    bool isInitialized = false;
    bool isMissionPanelShow = false;
};

}  // namespace game
