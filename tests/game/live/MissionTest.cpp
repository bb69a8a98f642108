/*
 * Checks the chain of Earth missions: completing one, claiming it, choosing a payment and moving
 * on to the next. Most steps run on a game whose tick is stopped, so Claim calls Operate by hand
 * and PaidBy can read a payment as a plain difference of balances. The last test walks the whole
 * mission list without playing it and checks that its order and amounts can be met. Progress is
 * kept in preferences, which is why a restart can be used to check it.
 */
#include "game/elements/earth/Element.h"
#include "game/elements/earth/PreservationElement.h"
#include "game/live/missions/Mission.h"
#include "game/live/missions/MissionManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "tests/game/presentation/PresentationTest.h"

using namespace engine;
using namespace game;

namespace {

class MissionTest : public PresentationTest {
protected:
    static Ref<MissionManager> Missions() { return MissionManager::Instance(); }
    static Ref<GameManager> Earth() { return GameManager::Instance(); }

    // Stops the tick, so that the balance changes only by what a test does.
    void OpenStillGame() {
        OpenGame();
        DataManager::Instance()->CancelInvokeOfOperations();
        Economy(World::Earth).Production = 10;
    }
    // Waits for the mission row to settle, lets the manager notice the finished mission and then
    // taps the claim button. The mission's condition must be met before the call, and a payment
    // choice still has to be made after it.
    void Claim() {
        Wait(0.7);
        Missions()->Operate();
        Tap("Mission/Claim");
        Wait(0.5);
    }
    // Returns how much Earth's balance grew through one button. This is exact only while the tick
    // is stopped, as production would otherwise be counted in.
    float PaidBy(std::string_view button, bool isVideo = false) {
        const float before = Economy(World::Earth).Energy;
        Tap(button);
        if (isVideo) FinishVideo();
        return Economy(World::Earth).Energy - before;
    }
};

TEST_F(MissionTest, EachChoicePaysWhatItShowsAndEveryThirdClaimBringsGems) {
    // Four gems plus the one from the third claim make 5, which the gem choice of the fourth claim
    // then spends to the last.
    Prefs::SetInt("PremiumCurrency", 4);
    OpenStillGame();
    EXPECT_TRUE(Shows("Upgrade Water to Level 100"));
    EXPECT_FALSE(CanReach("Mission/Claim"));

    Earth()->Elements[GameManager::kWater]->ForceSaveElements(100);
    Claim();
    EXPECT_EQ(Prefs::GetInt("IsMissionClaimed_Upgrade_Normal_0_0_0"), 1);
    EXPECT_FALSE(CanReach("MissionComplete/Panel/Close"));
    EXPECT_TRUE(Shows("+750"));
    EXPECT_EQ(PaidBy("First/Collect"), 750);
    // The choice has already been made, so opening the popup again must not offer a second
    // payment.
    Missions()->OpenMissionCompletePopup();  // a second tap on the shrinking row
    EXPECT_FALSE(Shows("Mission complete!"));

    Earth()->Elements[GameManager::kLand]->ForceSaveElements(50);
    Claim();
    EXPECT_EQ(PaidBy("Choices/Offers/ByVideo", true), 750);

    Earth()->Elements[GameManager::kSoil]->IsActivated() = true;
    Claim();
    // Closing the popup still pays the plain 150, against 750 for a video and 1500 for gems.
    EXPECT_EQ(PaidBy("MissionComplete/Panel/Close"), 150);
    Wait(0.5);
    Tap("MissionGemsPopup/Panel/Offers/Collect");
    EXPECT_EQ(Prefs::GetInt("PremiumCurrency"), 5);
    // The third claim brings the gems popup and starts the count again from zero.
    EXPECT_EQ(Prefs::GetInt("CollectedW1MissionCount"), 0);

    // Only what is earned from now on counts, also while another world is active.
    EXPECT_TRUE(Shows("0/25"));
    // Earth earns while the active world key names Mars; the key is set back before the claim,
    // which is made on Earth.
    Prefs::SetInt(kActiveWorldKey, IndexOf(World::Mars));
    Earth()->Earn(25000);
    Prefs::SetInt(kActiveWorldKey, IndexOf(World::Earth));
    Claim();
    EXPECT_EQ(PaidBy("Choices/Offers/ByGems"), 1500);
    EXPECT_EQ(Prefs::GetInt("PremiumCurrency"), 0);

    Restart();
    OpenGame();
    EXPECT_TRUE(Shows("Upgrade Soil to Level 50"));
}

TEST_F(MissionTest, AClaimWhileTheRowGrowsDoesNotRemoveTheNextMission) {
    OpenStillGame();
    Earth()->Elements[GameManager::kWater]->ForceSaveElements(100);
    // Two missions are completed in advance, so the second can be claimed as soon as its row
    // appears.
    Earth()->Elements[GameManager::kLand]->ForceSaveElements(50);
    Claim();
    Tap("First/Collect");
    // Stops in the middle of the row's growth, so that the popup opens while the animation is
    // still running. Afterwards the third mission must be there, as the single child of the panel.
    Wait(0.45);
    Missions()->OpenMissionCompletePopup();
    Wait(1);
    Tap("Choices/Collect");
    Wait(1);
    EXPECT_TRUE(Shows("Unlock Soil"));
    EXPECT_EQ(FindNode("MissionPanel")->ChildCount(), 1);
}

TEST_F(MissionTest, EveryMissionCanBeDoneInItsTurnAndHasTheTuningAmount) {
    OpenGame();
    ASSERT_EQ(Missions()->Missions.Count(), 41);
    std::vector<float> amounts;
    // Index of the last element unlocked so far. Unlock missions have to raise it by exactly one
    // each time, so no element is skipped or unlocked twice.
    int newest = GameManager::kLand;  // which the first mission's water unlocks
    for (const auto& base : Missions()->Missions) {
        const auto& mission = dynamic_cast<const Mission&>(*base);
        SCOPED_TRACE(mission.Name());
        amounts.push_back(mission.RequiredAmount);
        if (mission.missionType == MissionType::Unlock) EXPECT_EQ(mission.elementIndex, ++newest);
        if (mission.missionType != MissionType::Upgrade) continue;

        // A preservation element cannot be upgraded before the element it rests on, so its mission
        // is checked against that element's index and limit.
        const int ground = mission.missionElement == MissionElement::Normal
                               ? mission.elementIndex
                               : Earth()->PreservationElements[mission.elementIndex]->ElementIndexRequired;
        EXPECT_LE(ground, newest);
        EXPECT_LE(mission.RequiredAmount, Earth()->Elements[ground]->Limit());
    }
    // Setting the values a second time must leave the amounts as they were, not change them
    // further. Each mission's Index has to match its place in the list.
    Missions()->SetMissionValues();
    for (const auto& mission : Missions()->Missions) EXPECT_EQ(mission->RequiredAmount, amounts[mission->Index]);
}

}  // namespace
