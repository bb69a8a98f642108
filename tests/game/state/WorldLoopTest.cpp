// The world switch, the loop and what the worlds share, in the real scene.

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/ui/Label.h"
#include "game/elements/earth/AtmosphereElement.h"
#include "game/elements/earth/Element.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/state/DataManager.h"
#include "game/state/DisasterManager.h"
#include "game/state/GameManager.h"
#include "game/state/level/LevelUp.h"
#include "game/state/offline/OfflineEarnings.h"
#include "game/state/timetravel/TimeTravelManager.h"
#include "game/state/view/Rotate.h"
#include "tests/game/GameTest.h"

namespace {

using namespace engine;
using namespace game;
using namespace testing;

// The least that a world can be. Made after the scene, it takes the place of that world's own manager.
class BareWorld : public WorldManager {
public:
    using WorldManager::WorldManager;

    // Pays first and throws afterwards, so a failing tick has already earned its energy. The test
    // of the loop counts on this order.
    void Operations() override {
        Produce();
        if (failsToTick) throw std::runtime_error("broken tick");
    }
    void CheckElements(bool) override {}
    void CheckEnergies() override {}
    void ActivateUI(bool shown) override { isShown = shown; }
    void OnEnter() override {}
    void OpenUnlockPopup() override { isPopupOpen = true; }
    void CloseUnlockPopup() override { isPopupOpen = false; }
    void ShowUnlockCountdown(const std::optional<UnlockCountdown>& left) override { countdown = left; }

    bool failsToTick = false, isShown = false, isPopupOpen = false;
    // Counts the calls of BuildPlanet, to show that a second visit does not build again.
    int planets = 0;
    std::optional<UnlockCountdown> countdown;

private:
    void BuildPlanet() override { ++planets; }
    LoadPlan PlanLoading() override {
        // Two steps that do nothing, so that loading runs its normal course and sets the flag at
        // its end.
        return {0.1f, {[] {}, [] {}}};
    }
};

class WorldLoop : public GameTest {
protected:
    WorldLoop() { SkipTutorial(); }

    // Until the camera has arrived.
    void Begin() { Wait(3.5); }
    engine::Ref<BareWorld> AddMars() { return Scene::Add("BareWorld")->Add<BareWorld>(World::Mars); }
    // Waits for the camera to arrive, so that the caller finds the world loaded and in view.
    void GoTo(World world) {
        Data().ActivateUIs(world);
        Wait(2.5);
    }
    static DataManager& Data() { return *DataManager::Instance(); }
    static GameManager& Earth() { return *GameManager::Instance(); }
    static bool IsOfflineOpen() { return OfflineEarnings::Instance()->IsOfflineOpen(); }
};

TEST_F(WorldLoop, OnlyTheActiveWorldEarnsAndEachIsBuiltOnce) {
    Begin();
    const auto mars = AddMars();
    // Mars is still locked, so this leaves Earth active and brings up the unlock button instead.
    Data().ActivateUIs(World::Mars);
    EXPECT_EQ(ActiveWorld(), World::Earth);
    WaitFor("UnlockMars");
    Tap("UnlockMars");
    ASSERT_EQ(ActiveWorld(), World::Mars);
    Wait(2.5);
    EXPECT_TRUE(mars->isShown && mars->IsGameManagerLoadComplete);
    EXPECT_FLOAT_EQ(Data().g_Camera->Position().x, 20);
    EXPECT_FALSE(Earth().Atmosphere->Active());

    const float onEarth = Data().CurrentEnergy, onMars = Data().CurrentEnergyMars;
    Data().SunEnergyExtraMultiplier = 10;
    Data().TapForEnergy();
    Wait(10);
    EXPECT_EQ(Data().CurrentEnergy, onEarth);
    // The tap gives 2000, which is 200 times the extra multiplier of 10, and ten seconds at a
    // production of 1 give the other 10. Earth must earn nothing meanwhile.
    EXPECT_EQ(Data().CurrentEnergyMars, onMars + 2000 + 10);

    GoTo(World::Earth);
    EXPECT_FALSE(mars->isShown);
    EXPECT_FLOAT_EQ(Earth().Atmosphere->LocalScale().x, 0.83f);
    GoTo(World::Mars);
    EXPECT_EQ(mars->planets, 1);
}

TEST_F(WorldLoop, TheLoopIsStartedOnceAndOutlivesAFailingTick) {
    Prefs::SetInt("IsMarsUnlocked", 1);
    Begin();
    const auto mars = AddMars();
    GoTo(World::Mars);
    // Asks for the loop a second time. If that started another one, three seconds would pay 6
    // instead of 3.
    Data().Initialize();
    mars->failsToTick = true;
    const float before = Data().CurrentEnergyMars;
    Wait(3);
    EXPECT_EQ(Data().CurrentEnergyMars, before + 3);
    // One exception for each tick, so the loop went on after the first and the second.
    EXPECT_THAT(TakeExceptions(), SizeIs(3));
}

TEST_F(WorldLoop, APlayerLeftOnALockedMarsStartsOnEarth) {
    // Mars is stored as the last planet, but no unlock is.
    Prefs::SetInt("LastPlanetActive", IndexOf(World::Mars));
    Begin();
    EXPECT_EQ(ActiveWorld(), World::Earth);
    EXPECT_TRUE(CanReach("Hud/Sun"));
}

TEST_F(WorldLoop, MarsOpensThreeHoursAfterAIEvenIfItsStartIsUnreadable) {
    Prefs::SetInt("IsActivated_AI", 1);
    // An unreadable start counts as now, so the three hours begin when the game does. After 50
    // minutes 130 are left, and the seconds that have passed bring the clock from 02:10 down to
    // 02:09.
    Prefs::SetString("TimeToUnlockMars", "garbage");
    Begin();
    const auto mars = AddMars();
    Clock::Advance(TimeSpan::FromMinutes(50));
    Wait(1);
    ASSERT_TRUE(mars->countdown);
    EXPECT_THAT(mars->countdown->clock, StartsWith("02:09:"));
    EXPECT_EQ(mars->countdown->gems, 15);
    Data().ActivateUIs(World::Mars);
    EXPECT_TRUE(mars->isPopupOpen);

    // Together with the first 50 minutes this makes the full three hours. The popup left open
    // above must then close by itself.
    Clock::Advance(TimeSpan::FromMinutes(130));
    Wait(1);
    EXPECT_TRUE(Economy(World::Mars2).IsUnlocked());
    EXPECT_FALSE(mars->isPopupOpen || mars->countdown);
    EXPECT_TRUE(Shows("Mars unlocked!"));
    // A countdown that is already over does not drop to zero or negative gems.
    EXPECT_EQ(UnlockCountdown(TimeSpan::FromHours(-5)).gems, 5);
}

TEST_F(WorldLoop, AResumeDuringTheCameraMovePaysOnceAndLeavesNoOverlay) {
    Begin();
    StampCloseTimes();
    // Starts a camera move, so that the return from Away falls in the middle of it.
    Data().ActivateUIs(World::Earth);
    const float before = Data().CurrentEnergy;
    Away(3600);
    Wait(2.5);
    // An hour at a production of 1 and an offline share of a tenth is 360. Paid twice it would be
    // 720, and the tolerance of 4 only leaves room for the seconds played.
    EXPECT_NEAR(Data().CurrentEnergy, before + 360, 4);
    EXPECT_TRUE(CanReach("Offline/Panel/Collect"));
}

TEST_F(WorldLoop, AnotherWorldIsPaidForTimeAwayOnceAVisit) {
    Prefs::SetInt("IsMarsUnlocked", 1);
    // A close time that cannot be read is shown as twelve hours away.
    Prefs::SetString("LastCloseTimeMars", "garbage");
    // A bonus from Earth's products, which must not raise what Mars pays.
    Prefs::SetFloat("OfflineProductionEnergyMultiplierByIAP_W1", 0.3f);
    Begin();
    AddMars();
    GoTo(World::Mars);
    EXPECT_TRUE(Shows("12h 0m 0s"));
    EXPECT_NEAR(Data().CurrentEnergyMars, 1360, 4);
    EXPECT_FALSE(Shows("Base earnings")) << "The products are Earth's alone.";
    Tap("Offline/Panel/Collect");

    // Mars has been paid in this visit, so two more hours away open nothing. Going to Mars again,
    // even from Mars, begins a new visit, and the next time away is paid.
    Away(7200);
    EXPECT_FALSE(IsOfflineOpen());
    GoTo(World::Mars);
    Away(7200);
    EXPECT_TRUE(IsOfflineOpen());
}

TEST_F(WorldLoop, BoostsAndPrestigeMultiply) {
    Begin();
    Earth().EnergyGeneratedPerSecondMultiplierTimer = 1500;
    // The boost's timer stops at 1200, whatever is put in.
    EXPECT_EQ(Earth().EnergyGeneratedPerSecondMultiplierTimer, 1200);
    Earth().More2XEnergy();
    EXPECT_EQ(Earth().GetEnergyPerSecondMultiplier(), 2);
    Earth().SetIsUnlimited2X(true);
    // The two doublings multiply to 4, and after 62 seconds one of them has run out. A prestige
    // point then adds a fifth: 2 becomes 2.4.
    EXPECT_EQ(Earth().GetEnergyPerSecondMultiplier(), 4);
    Wait(62);
    EXPECT_EQ(Earth().GetEnergyPerSecondMultiplier(), 2);
    EXPECT_TRUE(Shows("2X : 2"));

    Data().PrestigePointsActualGained = 1;
    EXPECT_FLOAT_EQ(Earth().GetEnergyPerSecondMultiplier(), 2.4f);
}

TEST_F(WorldLoop, APopupRunsItsActionOnceAndMayOpenTheNext) {
    Begin();
    std::string ran;
    Earth().OpenPopup("Dropped", "", [&] { ran += "dropped "; }, true);
    Earth().ClosePopup();
    // Closing the popup drops its action, so this late confirmation must run nothing.
    Earth().OkayPopup();
    // The first confirmation opens the second popup from inside its own action. The action
    // therefore has to be cleared before it runs, as clearing it afterwards would wipe the one
    // just set. The third confirmation must find nothing to run.
    Earth().OpenPopup("First", "", [&] { Earth().OpenPopup("Second", "", [&] { ran += "second"; }); });
    for (int i = 0; i < 3; ++i) Earth().OkayPopup();
    EXPECT_EQ(ran, "second");
}

TEST_F(WorldLoop, ALevelTakenUnderTheTutorialHandIsPaidOnceAndKeepsItsPace) {
    Prefs::SetInt("IsAdsRemoved", 0);  // the ad after a free reward would stop the clock
    Prefs::SetFloat("world1elapsedTime", 25);
    Begin();
    Prefs::SetInt("LevelUpHand", 0);
    TutorialManager::Instance()->g_HandObj->SetActive(true);
    WaitFor("LevelUpButton");
    Tap("LevelUpButton");
    Wait(2);
    Tap("ForFree");
    const float before = Prefs::GetFloat("world1elapsedTime");
    Wait(10.5);
    // Ten ticks fit into 10.5 seconds, and each adds one. A level that left a second count running
    // would show more.
    EXPECT_EQ(Prefs::GetFloat("world1elapsedTime"), before + 10);
    EXPECT_FALSE(CanReach("LevelUpButton"));
}

TEST_F(WorldLoop, ThePlanetRacesForTwoSecondsOfTimeTravel) {
    Prefs::SetFloat("Earth_Rotation_Speed", 15);
    Begin();
    // Measures the angle between two camera rotations over six steps, a tenth of a second, and
    // scales it by 10. The sample is short so that it fits in before the race ends.
    const auto degreesPerSecond = [&] {
        const Quat before = Data().g_Camera->Rotation();
        Step(6);
        return glm::degrees(glm::angle(glm::inverse(before) * Data().g_Camera->Rotation())) * 10;
    };
    TimeTravelManager::Instance()->OpenPopup("", "");
    // The sample lasts from 1.8 to 1.9 seconds, just inside the two seconds of the race. The next
    // one begins at about 2.1, when the normal speed is back.
    Wait(1.8);
    EXPECT_NEAR(degreesPerSecond(), 655, 1);
    Wait(0.2);
    EXPECT_NEAR(degreesPerSecond(), 15, 1);
}

TEST_F(WorldLoop, ATimeTravelThatFailsHalfWayKeepsItsPaymentAndRefreshesTheScreen) {
    Begin();
    const auto travel = TimeTravelManager::Instance();
    travel->t_TimeTravelAnimInfo = {};  // the reward animation breaks after the energy is paid
    travel->t_Item1Value->SetText("stale");
    const float before = Prefs::GetFloat("CurrentEnergy");
    travel->ButItem(3);
    // Confirming runs the purchase, whose exception is caught and logged. What came before it, the
    // payment, must stand, and the screen must be refreshed all the same.
    Earth().OkayPopup();
    EXPECT_TRUE(WasLogged("ERROR IN TRY CATCH : "));
    EXPECT_GE(Prefs::GetFloat("CurrentEnergy"), before + 1000);
    EXPECT_FALSE(TutorialManager::Instance()->IsFreeTimeWarpTaken);
    EXPECT_NE(travel->t_Item1Value->Text(), "stale");
}

TEST_F(WorldLoop, TimeAwayStopsShortOfAStrikeWhichShowsMarsTitlesOnceMarsIsOpen) {
    Prefs::SetInt("IsActivated_ExoSphere", 1);
    Prefs::SetInt("IsMarsUnlocked", 1);
    Begin();
    // Thirty days away fill the first meter to 0.9 and no further, so a disaster cannot strike
    // while the player is gone.
    GameManager::CalculateAndAddDisasterPercentages(TimeSpan::FromDays(30).TotalSeconds());
    EXPECT_FLOAT_EQ(Earth().AtmosphereElements[0]->DisasterMeter(), 0.9f);
    EXPECT_FLOAT_EQ(Earth().AtmosphereElements[1]->DisasterMeter(), 0.1f);

    DisasterManager::Instance()->StrikeDisaster(0);
    EXPECT_EQ(DisasterManager::Instance()->t_Title->Text(), "DISASTER : WEAK MAGNETIC SHIELD");
}

TEST_F(WorldLoop, AMiniGameHidesTheMainGameWhileTheLoopGoesOn) {
    // A template held in memory, whose node name lets the test find the mini game in the scene.
    Resources::AddFile("probe.xml", R"(<Node name="Probe"/>)");
    Begin();
    Earth().LiveOpsMainObj = Template::Load("probe");
    const float before = Data().CurrentEnergy;
    Earth().CallLiveOps();
    Wait(5);
    EXPECT_TRUE(Scene::FindActive("Probe"));
    EXPECT_FALSE(CanReach("Hud/Sun"));
    // Five seconds at a production of 1, earned although the sun cannot be reached.
    EXPECT_EQ(Data().CurrentEnergy, before + 5);

    Earth().DestoryLiveOpsObj();
    // Gives the removal a step to take effect before the scene is searched.
    Step();
    EXPECT_FALSE(Scene::FindActive("Probe"));
    EXPECT_TRUE(CanReach("Hud/Sun"));
}

}  // namespace
