#pragma once

#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/draw/Sprite.h"
#include "engine/prefs/Saved.h"
#include "game/state/Forward.h"
#include "game/state/World.h"

namespace game {

class ElementBase;
class MissionManagerBase;

enum class MissionType { Upgrade, Unlock, Earn, UnlockPlanet };
enum class MissionRewardType { Diamonds, TimeTravel, Spins };

// One mission of either Earth: its goal, its saved progress and its row. A world's class says which element is meant.
class MissionBase : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<MissionBase>& type);
    explicit MissionBase(World world) : world_(world) {}

    // The element of an Upgrade or Unlock mission.
    virtual const ElementBase& Subject() const = 0;

    // The row
    void Initialize(const engine::Ref<engine::Node>& row);
    void ForceSetRewardUI();
    // Works out the progress. A mission that has been complete once stays claimable.
    void CalculateAndSetUI();

    // Saved under the mission's own world, whichever is active
    engine::Saved<bool> IsMissionClaimed() const;
    engine::Saved<float> EarnedEnergy() const;  // since it became the current mission
    bool IsMissionAvailable() const { return !IsMissionClaimed(); }

    // The mission's own reward, for a row that offers it. None of these marks the mission as claimed.
    void ClaimReward(int RVReward);
    void ShowClaimRV();
    void TakeThisAction();

    // Set by the designer
    MissionType missionType = MissionType::Upgrade;
    int elementIndex = 0;      // for UnlockPlanet, 1 is the second Earth and 2 is Mars
    float RequiredAmount = 0;  // units to own, or energy to earn
    MissionRewardType missionRewardType = MissionRewardType::Diamonds;
    float RewardAmount = 0;

    // This run only
    int Index = 0;  // in the manager's list
    bool IsMissionClaimable = false;
    engine::Ref<engine::Node> AttachedObj;
    engine::Ref<engine::Button> ClaimButton;

protected:
    // The subject's name in the title, and the name of its list in saved keys.
    virtual std::string SubjectName() const;
    virtual std::string_view ListName() const = 0;

private:
    struct Progress {
        float share = 0;
        std::string text;
    };

    engine::Ref<MissionManagerBase> Manager() const;
    std::string KeyOf(std::string_view stem) const;
    engine::Saved<bool> IsMissionClaimAnimated() const { return {KeyOf("IsMissionClaimAnimated")}; }

    std::optional<World> Planet() const;
    std::string Title() const;
    engine::Sprite Icon() const;
    Progress Measure() const;

    void SetText(std::string_view part, std::string text) const;
    void UpdateRewardValue() const;
    void ShowClaimable() const;
    void OnMissionRVSucess();

    World world_;
};

}  // namespace game
