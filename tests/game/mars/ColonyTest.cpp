/*
 * Checks the second Mars stage, where buildings rise in stages with a scaffold around them. Most
 * tests start from BuildHalfway, which puts the first element in the middle of its second stage,
 * and then add units by tap, gems or video. ExpectComplete compares the saved count, the card and
 * the scene, which must agree. Further tests buy out both Mars stages, let a disaster strike and
 * load the colony with a broken building.
 */
#include <set>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/view/Rotate.h"
#include "tests/game/mars/MarsTest.h"

using namespace engine;
using namespace game;

namespace {

class MarsColonyTest : public MarsTest {
protected:
    void SetUp() override {
        MarsTest::SetUp();
        StartOn(World::Mars2);
        Data()->PremiumCurrency = 5;
    }
    static MarsElement2& Pod() { return *Second()->Elements[0]; }
    // Finds a building's node by the element's name, which therefore has to match the node's name
    // in the scene.
    static Ref<Node> SiteOf(const ElementBase& building) {
        return Second()->g_MarsMainObject->FindDescendant(building.ElementName);
    }
    static auto StagesStanding() {
        return std::ranges::count_if(SiteOf(Pod())->Children(), [](const Ref<Node>& stage) {
            // A stage counts as standing once it has reached its end position; the small tolerance
            // absorbs rounding.
            return glm::distance(stage->LocalPosition(), Pod().SubElementEndPos) < 1e-5f;
        });
    }
    static bool ScaffoldStands() {
        return Second()->g_MarsMainObject->FindDescendant(Pod().ElementName + "Scaffold")->ActiveInHierarchy();
    }
    // Stages of 10, 20 and 30, with 25 bought.
    static void BuildHalfway(int buyAmount) {
        // The fields have to agree with each other: 25 units are the full first stage of 10 plus
        // 15 clicks in the stage with index 1. All three stages together hold 60.
        Pod().SubElementMaxNo = {10, 20, 30};
        Pod().MaxLimit = 3;
        Pod().ForceSaveElements(25);
        Pod().SubElementIndex() = 1;
        Pod().NumberOfClicks() = 15;
        Afford(1e9f, buyAmount);
    }
    static void ExpectComplete() {
        EXPECT_EQ(Pod().GetSavedElements(), 60);
        EXPECT_EQ(Reads(Pod(), "TextM"), "MAXED");
        EXPECT_FALSE(OffersBatch(Pod()));
        EXPECT_EQ(StagesStanding(), 3);
        EXPECT_FALSE(ScaffoldStands());
    }
};

TEST_F(MarsColonyTest, ATapStopsAtTheEndOfTheStageAndItsCloseUpStaysInThisWorld) {
    EXPECT_FALSE(ScaffoldStands());  // an empty plot
    BuildHalfway(100);
    // The batch is 100, but the building has room for only 60 - 25 = 35.
    EXPECT_EQ(Pod().ButtonObject->Child(0)->Get<Label>()->Text(), "+35");
    TapOn(Pod(), "Button");
    Wait(1.1);
    // One tap adds just the 5 units missing from the second stage and leaves the third for the
    // next tap.
    EXPECT_EQ(Pod().GetSavedElements(), 30);
    EXPECT_EQ(Reads(Pod(), "TargetText"), "2/3");
    EXPECT_EQ(StagesStanding(), 2);
    EXPECT_TRUE(ScaffoldStands());
    EXPECT_EQ(Camera::Main()->fieldOfView, 20);

    // Leaves while the close-up still holds the camera. The other world must find the normal field
    // of view and its rotation switched on again.
    TravelTo(World::Mars);
    EXPECT_EQ(Camera::Main()->fieldOfView, 60);
    EXPECT_FALSE(*Rotate::IsTemporaryRotationOff);
}

TEST_F(MarsColonyTest, AGrantFillsEveryStageAndNoMore) {
    BuildHalfway(1);
    TakeBatchForGems(Pod());
    ExpectComplete();
    // After the restart the scene is built from saved progress and must look just as complete.
    Return();
    ExpectComplete();
}

TEST_F(MarsColonyTest, TheVideoStopsBuyingAfterTheLastStage) {
    BuildHalfway(1);
    TapOn(Pod(), "Make100RV");
    FinishVideo();
    Wait(1.1);
    ExpectComplete();
}

TEST_F(MarsColonyTest, TheHighwayKeepsItsCountWhenAGrantCompletesIt) {
    MarsElement2& highway = *Second()->Elements[16];
    const auto cutoff = [&] { return SiteOf(highway)->Get<MeshRenderer>()->GetMaterial()->GetFloat("_Cutoff"); };
    highway.SubElementMaxNo = {50};
    highway.NumberOfClicks() = 20;
    Afford(0, 1);
    // The cutoff is the part still missing: 20 of 50 units leave 1 - 0.4 = 0.6, and the finished
    // highway reaches 0.
    EXPECT_FLOAT_EQ(cutoff(), 0.6f);
    highway.CallMake100GemsBtn();
    Wait(1);
    EXPECT_EQ(cutoff(), 0);
    EXPECT_EQ(highway.NumberOfClicks(), 50);
}

TEST_F(MarsColonyTest, EveryCardOfBothStagesCanBeCompletedAtAFinitePrice) {
    std::set<std::string> names;
    for (const World stage : {World::Mars2, World::Mars}) {
        TravelTo(stage);
        Data()->CurrentPopulationMars = 1e12f;
        const auto elements = WorldManager::Active()->AllElements();
        const auto isDone = [](const auto& element) { return element->IsMaxed(); };
        // Buying one card can open the gates of another, so the list is gone through repeatedly.
        // The limit of 400 rounds ends the loop if some card can never be completed.
        for (int round = 0; round < 400 && !std::ranges::all_of(elements, isDone); ++round) {
            // Meters are emptied each round, so that no disaster takes away units while the cards
            // are being filled.
            for (const auto& shield : First()->AtmosphereElements) shield->SetDisasterMeter(0);
            for (const auto& shield : Second()->AtmosphereElements) shield->SetDisasterMeter(0);
            ActiveEconomy().BuyAmount = 100;
            for (const auto& element : elements) {
                // Energy is refilled before each card, because the purchase before it has spent
                // some.
                ActiveEconomy().Energy = 1e30f;
                element->CheckElement();
                if (element->gates.AreMet() && element->Room() > 0) element->AddElement();
            }
            Wait(1);
            Afford(0, 1);
        }
        for (const auto& element : elements) {
            EXPECT_TRUE(element->IsMaxed()) << element->ElementName;
            EXPECT_LT(element->UnitPrice(), 1e25f) << element->ElementName;
            // Insertion fails on a name already seen, so this catches duplicates within a stage
            // and between the two Mars stages; Earth's names are compared below.
            EXPECT_TRUE(names.insert(element->ElementName).second) << element->ElementName;
        }
    }
    for (const auto& element : Earth()->AllElements()) EXPECT_FALSE(names.contains(element->ElementName));
}

TEST_F(MarsColonyTest, ADisasterTakesATenthOfTheStagesUnitsAndLeavesTheProgress) {
    BuildHalfway(1);
    Second()->SufferDisaster();
    // A tenth of the 15 units in the current stage, rounded down, is 1. A tenth of all 25 would
    // have taken 2.
    EXPECT_EQ(Pod().GetSavedElements(), 24);
    EXPECT_EQ(Pod().NumberOfClicks(), 15);
}

// Uses the plain fixture, because the node must be renamed before the colony is entered. The
// lookup for element 1 then fails with one exception, and element 2 must still get its button.
TEST_F(MarsTest, TheColonyLoadsPastABuildingThatFails) {
    StartOn(World::Mars);
    Second()->g_MarsMainObject->FindDescendant(Second()->Elements[1]->ElementName)->SetName("Elsewhere");
    TravelTo(World::Mars2);
    EXPECT_EQ(TakeExceptions().size(), 1u);
    EXPECT_TRUE(Second()->Elements[2]->AddButton);
}

}  // namespace
