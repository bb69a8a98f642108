/*
 * Plays the second Earth as a player would, by taps, drags and waits, then checks the labels, the
 * saved prefs, the wallet and where the camera ends up. A typical test writes its starting state
 * into Prefs, lets the world load from it, sets the wallet, acts, and waits for animations or the
 * game's own ticks before it looks. That order matters: what a test wants restored at load must be
 * in Prefs before the world loads, while the wallet and the elements can be touched only once the
 * world exists. Two small tests at plain function level, for the camera's turn and for the parsing
 * of a country's line, need no running game.
 */
#include <iostream>
#include <span>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/elements/placement/EnableObjectsOnPlanetManager.h"
#include "game/live/ads/RealAdsManager.h"
#include "game/live/missions/MissionManager.h"
#include "game/live/offers/StarterPackManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/upgrades/cards/Upgrade.h"
#include "game/world2/GameManagerWorld2.h"
#include "game/world2/MissionW2.h"
#include "game/world2/UIManagerWorld2.h"
#include "game/world2/World2Unlock.h"
#include "game/world2/elements/ContinentsPoliticalElement.h"
#include "game/world2/elements/LandMarkElement.h"
#include "game/world2/view/GlobeZoom.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Holds the shortcuts that the tests share. It keeps no state of its own: what a test sets up
// lives in Prefs and in the running world.
class SecondEarthTest : public GameTest {
protected:
    using Counts = std::initializer_list<std::pair<std::string, int>>;

    // This and the three accessors below look their object up at each call, so a test can go on
    // using them after Restart(). They dereference at once, so the world must already be there.
    static Ref<GameManagerWorld2> Globe() { return GameManagerWorld2::Instance(); }
    static WorldEconomy& Wallet() { return Economy(World::Earth2); }
    static OceanElement& Pacific() { return *Globe()->OceanElements[0]; }
    static CountryElement& SouthAfrica() { return *Globe()->AfricaCountriesElements[0]; }
    // Writes the saved counts straight into Prefs, with no price and no check of gates or limits.
    // {"Pacific", 50} becomes Glorvan2_Pacific_SavedData = 50. It works before the load and also
    // on a running world, but then nothing is told of the change, so a test has to wait or act
    // before it expects a result.
    static void Own(Counts owned) {
        for (const auto& [name, count] : owned) Prefs::SetInt("Glorvan2_" + name + "_SavedData", count);
    }
    // These are exactly the gates of Africa: with Pacific and Indian high enough, 39 Atlantic
    // still leave it locked and 40 open it.
    static void OwnWhatOpensAfrica() { Own({{"Pacific", 50}, {"Atlantic", 40}, {"Indian", 20}}); }
    static std::string Placement() { return RealAdsManager::Instance()->VideoPlacement; }

    // Sets the planet and the counts before the wait, because the game runs on during the wait and
    // reads them then. Other prefs that the load needs must be set before this call.
    void Open(Counts owned = {}) {
        Prefs::SetInt("LastPlanetActive", 2);
        Own(owned);
        WaitForGlobe();
    }
    // Also serves after Restart(), when the prefs are already in place. The tab can be there
    // before the load is complete, hence the second wait.
    void WaitForGlobe() {
        WaitFor("OceansTab");
        WaitUntil([] { return Globe()->IsGameManagerLoadComplete; });
        Wait(2.2);
    }
    // Replaces the balance and the buy amount, it does not add to them. CheckElements() then
    // brings the elements up to date with the new balance, so that a tap right after it meets the
    // right state.
    void Fund(float energy, int buyAmount) {
        Wallet().Energy = energy;
        Wallet().BuyAmount = buyAmount;
        Globe()->CheckElements();
    }
    // Reads a label inside one element, so the same part name in another element cannot be picked
    // up by mistake. The overload below looks a label up by its node path instead.
    static std::string TextOf(const ElementBase& element, std::string_view part) {
        return element.Part(part)->Get<Label>()->Text();
    }
    std::string TextOf(std::string_view label) { return FindNode(label)->Get<Label>()->Text(); }
    // In a close-up the place must stand in the middle of the canvas's width, 360 give or take 10,
    // and between 800 and 920 up from its foot. The depth check is needed because a place behind
    // the globe projects to the same spot as one in front.
    static void ExpectInClearView(const Ref<Node>& place) {
        const Vec3 seen = Camera::Main()->WorldToCanvas(place->Position());
        EXPECT_NEAR(seen.x, 360, 10) << place->Path();
        EXPECT_NEAR(seen.y, 860, 60) << place->Path();
        EXPECT_LT(seen.z, 3.3f) << place->Path() << " is on the far side";
    }
    // What covers these points on the canvas, from the lowest corner to the highest
    using Box = std::pair<Vec2, Vec2>;
    // The box starts inside out, so the first point sets both corners. With no points it stays
    // inside out and Overlap() finds it touching nothing.
    static Box CanvasBoxOf(const Node& node, std::span<const Vec3> points) {
        Box box{Vec2(1e9f), Vec2(-1e9f)};
        for (const Vec3 point : points) {
            const Vec2 seen = Camera::Main()->WorldToCanvas(node.ToWorld(point));
            box = {glm::min(box.first, seen), glm::max(box.second, seen)};
        }
        return box;
    }
    // All four corners are projected, since a sprite that is turned towards or away from the
    // camera may have its extremes at any of them.
    static Box CanvasBoxOf(const Ref<Node>& sprite) {
        const Vec2 half = sprite->Get<SpriteRenderer>()->size / 2.f;
        const Vec3 corners[] = {Vec3(half, 0), Vec3(-half, 0), Vec3(half.x, -half.y, 0), Vec3(-half.x, half.y, 0)};
        return CanvasBoxOf(*sprite, corners);
    }
    // Two boxes overlap only if they do so on both axes. The comparison is strict, so boxes that
    // merely share an edge, such as 0 to 10 and 10 to 20, do not count.
    static bool Overlap(const Box& one, const Box& other) {
        return glm::all(glm::lessThan(one.first, other.second)) && glm::all(glm::lessThan(other.first, one.second));
    }
};

TEST_F(SecondEarthTest, ANewPlayerCanStartHereAndGoOnToEarth) {
    WaitFor("Intro/World2");
    Tap("Intro/World2");
    WaitFor("TapToContinue");
    EXPECT_EQ(Prefs::GetInt("TutorialLevel"), 1);
    Tap("TapToContinue");
    WaitUntil([this] { return Shows("Tap and Hold to create Pacific ocean"); });
    WaitFor("Pacific/Button");
    // A new player must find the first country of each continent still locked.
    for (const Continent continent : kContinents) EXPECT_FALSE(Globe()->CountriesOf(continent)[0]->IsActivated());

    // Holding goes on buying: one second must yield more than the single unit that a tap would
    // give.
    Hold("Pacific/Button", 1);
    Wait(2);
    EXPECT_GT(Pacific().GetSavedElements(), 1);
    for (const auto control : {"CountriesTab", "Hud/Sun", "SecondEarth/Extras/MissionsPlace/Missions"}) {
        EXPECT_TRUE(CanUse(control)) << control;
    }
    // The height is noted before the drag, as only the change counts: moving from y 1000 to y 800
    // must lift the camera by more than 1.
    const float height = Camera::Main()->GetNode()->Position().y;
    Drag({{360, 1000}, {360, 800}});
    EXPECT_GT(Camera::Main()->GetNode()->Position().y, height + 1);

    Tap("LeftArrow");
    WaitFor("Water/Button");
    for (const auto control : {"PreservationTab", "Controls/Store", "RightArrow"})
        EXPECT_TRUE(CanUse(control)) << control;
}

TEST_F(SecondEarthTest, TheArrowToALockedMarsOnlyOpensItsPrompt) {
    Open();
    // The arrow may only open the prompt. The active world and currWorldInd must stay as they are
    // until the prompt is accepted.
    Tap("RightArrow");
    EXPECT_TRUE(GameManager::Instance()->g_MarsPopup->Active());
    EXPECT_EQ(Prefs::GetInt("currWorldInd"), 1);
    EXPECT_EQ(ActiveWorld(), World::Earth2);

    GameManager::Instance()->OkayMarsPopup();
    EXPECT_EQ(ActiveWorld(), World::Mars);
    // currWorldInd is 1 for this world and 2 for Mars, whereas LastPlanetActive takes 2 for this
    // world. The two keys must not be mixed up.
    EXPECT_EQ(Prefs::GetInt("currWorldInd"), 2);
    Wait(3);
    WaitFor("LeftArrow");
    Tap("LeftArrow");
    EXPECT_EQ(ActiveWorld(), World::Earth2);
}

TEST_F(SecondEarthTest, APurchaseChargesTheOldPriceAndGrowsItOnceAUnit) {
    Open();
    Pacific().DefaultEnergyCostMultiplier = 0.1f;
    Pacific().ExtraCostMultiplier = 0.02f;
    // The balance is exactly the price of ten units at the old price, so it must end at 0. Had the
    // price grown during the purchase, 100 would not have been enough.
    Fund(100, 10);
    Pacific().AddElement();
    EXPECT_EQ(Wallet().Energy, 0);
    EXPECT_EQ(Wallet().Production, 21);
    EXPECT_EQ(TextOf(Pacific(), "ActiveParent/NumberOfUnits"), "10/100");
    EXPECT_EQ(TextOf(Pacific(), "Cost"), "211");

    // Ten units now cost 211, so 70 buys nothing while the multiplier is locked. Unlocked, the
    // same call buys what the balance allows: 211 / 10 is 21.1 a unit, 70 / 21.1 is 3.3, so three
    // units are added and the count goes from 10 to 13.
    Fund(70, 10);
    Pacific().AddElement();
    EXPECT_EQ(Pacific().GetSavedElements(), 10);
    UIManager::Instance()->IsMultiplierLocked = false;
    Pacific().AddElement();
    EXPECT_EQ(Pacific().GetSavedElements(), 13);

    // Of the 200 units asked for only 60 still fit, so the purchase fills the ocean. The reveal
    // runs over time: it is unfinished after 0.4 s and complete at 0.7 s.
    Own({{"Pacific", 40}});
    Fund(1e6f, 200);
    Tap("Pacific/Button");
    Wait(0.4);
    EXPECT_LT(Pacific().Material->GetFloat("_Cutoff"), 1);
    Wait(0.3);
    EXPECT_EQ(Pacific().Material->GetFloat("_Cutoff"), 1);
    EXPECT_EQ(TextOf(Pacific(), "TextM"), "MAXED");
}

TEST_F(SecondEarthTest, AnOlderRevealNeverSetsTheGlobeBackAndEveryHostGoes) {
    Open();
    const auto engine = EnableObjectsOnPlanetManager::Instance();
    // The second purchase follows at once, while the reveal of the first is still running.
    // Whichever ends last, the globe must show the newest count: 60 + 10 = 70 of 100, a cutoff of
    // 0.7.
    Fund(1e6f, 60);
    Pacific().AddElement();
    Fund(1e6f, 10);
    Pacific().AddElement();
    Wait(1);
    EXPECT_FLOAT_EQ(Pacific().Material->GetFloat("_Cutoff"), 0.7f);
    // Again two reveals overlap: ten more units by purchase, then a free grant of 200 that goes
    // past the limit. The cutoff must end at 1 and not fall back to 0.8.
    Pacific().AddElement();
    engine->CalculateObjectsFree(Ref(&Pacific()), 200);
    Wait(2);
    EXPECT_EQ(Pacific().Material->GetFloat("_Cutoff"), 1);
    // Running reveals are hosted by child nodes of this engine. A child left over would mean that
    // a finished reveal had not removed its host.
    EXPECT_EQ(engine->GetNode()->ChildCount(), 0);
}

TEST_F(SecondEarthTest, AnOceanListsItsGatesAndIsAnnouncedOnce) {
    // Pacific is one unit short of its gate of 50, while Atlantic has just met its gate of 25.
    // Only the gate that is met is coloured. The text is compared exactly, with its double and
    // trailing spaces.
    Open({{"Pacific", 49}, {"Atlantic", 25}});
    EXPECT_EQ(TextOf(*Globe()->OceanElements[2], "DisableParent/Text"),
              "Activates at  50 Pacific | <color=#5DE399>25 Atlantic</color> ");
    // The fiftieth Pacific unit opens the Indian ocean and announces it. After a restart the ocean
    // is still open, but the message must not come back.
    Tap("Pacific/Button");
    EXPECT_TRUE(Shows("Indian Unlocked"));
    Restart();
    WaitForGlobe();
    EXPECT_FALSE(Shows("Indian Unlocked"));
}

TEST_F(SecondEarthTest, AContinentFilledWhileLockedOpensAsSoonAsItsGatesHold) {
    Open({{"Atlantic", 39}, {"Indian", 20}});
    // The pack fills Pacific and Africa to 100 although Africa is still locked, because Atlantic
    // stands at 39. Being full must not open it.
    StarterPackManager::Instance()->BuyStarterPack(StarterPackManager::kFirstOcean);
    Wait(3);
    ASSERT_EQ(Pacific().GetSavedElements(), 100);
    ASSERT_EQ(Globe()->ContinentsGeoElements[kAfrica]->GetSavedElements(), 100);
    EXPECT_FALSE(SouthAfrica().IsActivated());

    // Only the pref changes here and no method is called, so the running game has to notice by
    // itself that the last gate now holds. The land's countries and its political map must both
    // open.
    Own({{"Atlantic", 40}});
    Wait(3);
    EXPECT_TRUE(SouthAfrica().IsActivated());
    EXPECT_TRUE(Globe()->ContinentsPoliticalElements[kAfrica]->IsActivated());
}

// A country's record, facts and landmark name it in the player's language; the save goes on by its English name.
TEST_F(SecondEarthTest, ACompleteCountryShowsItsFactsAndRaisesItsFlag) {
    // Goes before Open(), as the oceans must be in place when the world loads or Africa and its
    // countries would be locked.
    OwnWhatOpensAfrica();
    Open({{"South Africa", 30}});
    const auto popupHeight = [this] { return RectTransform::Of(FindNode("CountryComplete/Pop/Panel"))->Size().y; };
    Tap("CountriesTab");
    Wait(5);
    // The video grants 200 units and the message names that number, but the count stops at 100.
    Tap("South Africa/Make100RV");
    EXPECT_EQ(Placement(), "make100:rv_w2:country:south_africa");
    FinishVideo();
    Wait(1);
    EXPECT_EQ(SouthAfrica().GetSavedElements(), 100);
    EXPECT_TRUE(Shows("200 South Africa Added"));
    // The message and the popup are up at the same time, so their rectangles are checked for a
    // shared area.
    const Rect banner = RectTransform::CanvasRectOf(*FindNode("UnlockItemMessage/Top"));
    EXPECT_TRUE(banner.Intersection(RectTransform::CanvasRectOf(*FindNode("CountryComplete/Pop/Panel"))).IsEmpty());
    // The panel has a different height here than when it is opened again from InfoBtn, where it is
    // 450.
    EXPECT_FLOAT_EQ(popupHeight(), 562.0364f);
    WaitFor("CountryComplete/Pop/Panel/Facts/Close");
    Tap("CountryComplete/Pop/Panel/Facts/Close");
    Wait(2);

    // Completing the country does not raise its flag. That takes a video of its own, with its own
    // placement.
    EXPECT_FALSE(SouthAfrica().FlagObj->Active());
    Tap("South Africa/FlagRVBtn");
    EXPECT_EQ(Placement(), "flag:South_Africa");
    FinishVideo();
    Wait(1.2);
    EXPECT_TRUE(SouthAfrica().FlagObj->ActiveInHierarchy());
    // A close-up has a field of view of 20 and the whole globe one of 60. The other tests tell the
    // two views apart by these numbers.
    EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 20);
    // An Euler angle may come back as 345 or as -15. std::remainder folds both to -15, as 345 -
    // 360 = -15.
    EXPECT_NEAR(std::remainder(FindNode("CameraArm")->LocalEuler().x, 360), -15, 0.01);
    ExpectInClearView(SouthAfrica().FlagObj);
    Tap("ZoomOut");
    Step();
    EXPECT_EQ(Camera::Main()->fieldOfView, 60);
    EXPECT_FALSE(CanReach("ZoomOut"));
    Tap("South Africa/InfoBtn");
    EXPECT_EQ(popupHeight(), 450);

    // The language is changed through its pref and a restart. The card still has to be found under
    // the English name while the label shows the French one, and the flag raised earlier must be
    // there without another video.
    Prefs::SetInt("currentLanguageID", 1);
    Restart();
    WaitForGlobe();
    Tap("CountriesTab");
    EXPECT_TRUE(Shows("Afrique du Sud"));
    EXPECT_EQ(SouthAfrica().i_Icon->sprite, SouthAfrica().ElementTexture);
    Tap("South Africa/FlagSearchBtn");
    Wait(1.2);
    ExpectInClearView(SouthAfrica().FlagObj);
}

TEST_F(SecondEarthTest, APoliticalMapFollowsItsLandAndUncoversItsCountries) {
    OwnWhatOpensAfrica();
    Open({{"Africa", 40}});
    ContinentsPoliticalElement& africa = *Globe()->ContinentsPoliticalElements[kAfrica];
    Tap("ContinentsTab");
    Tap("ShowPolitical");
    // The amount asks for 100 units, but the political map can only grow as far as its land, so it
    // stops at 40/40. The button then goes dead although the balance would pay for more.
    Fund(1e9f, 100);
    Tap("Political Africa/Button");
    Wait(2);
    EXPECT_EQ(TextOf(africa, "ActiveParent/NumberOfUnits"), "40/40");
    EXPECT_FALSE(africa.AddButton->interactable);
    EXPECT_FALSE(africa.GetCountry("egypt").b_Zoom->interactable);

    // With the land at 100 the same tap can go on to the end, which uncovers the countries and
    // sets the notification dot.
    Own({{"Africa", 100}});
    Fund(1e9f, 100);
    Tap("Political Africa/Button");
    Wait(2);
    EXPECT_EQ(TextOf(africa, "TextM"), "MAXED");
    EXPECT_EQ(africa.Material->GetFloat("_BakeCut"), 1.001f);
    EXPECT_NEAR(africa.TotalPopulationUnlocked, 1171.6e6, 1e3);
    EXPECT_TRUE(Globe()->IsAnyNotificationDotAvailable());

    Tap("CountriesTab");
    Tap("africa_page/Scroll View/Content/Choice/Atlas");
    Step(2);
    // Opening the atlas is what clears the dot.
    EXPECT_FALSE(Globe()->IsAnyNotificationDotAvailable());
    // This is a copy of the record. It still follows the flag's node and, further down, the
    // unlocking of the facts, so neither of these is held in the record itself.
    const Country first = africa.MyCountries[0];
    Tap("South Africa Record/ButtonFlag");
    EXPECT_TRUE(first.g_Flag->Active());
    // At 0.3 s the flight in is still under way. ZoomOut must stop it and lower the flag; if the
    // flight went on, it would pull the field of view away from 60 again.
    Wait(0.3);
    Tap("ZoomOut");
    Wait(1);
    EXPECT_FALSE(first.g_Flag->Active());
    EXPECT_EQ(Camera::Main()->fieldOfView, 60) << "the flight in must not go on";

    // The facts of an atlas record are locked at first: the button leads to a prompt, and
    // accepting that starts the video. Only afterwards is the capital shown.
    Tap("South Africa Record/ButtonInfo");
    GameManager::Instance()->OkayPopup();
    EXPECT_EQ(Placement(), "UnlockCountryFlag");
    FinishVideo();
    Wait(0.5);
    EXPECT_TRUE(Shows("Pretoria"));
    EXPECT_TRUE(first.IsInfoUnlocked());
}

// A country's flag on its card and its flag in the atlas stand at one point, where only one of them is up at a time.
TEST_F(SecondEarthTest, TheAtlasRaisesNoSecondFlagWhereTheCardsFlagStands) {
    OwnWhatOpensAfrica();
    // The land and its political map are both full, so that the atlas shows its countries and
    // their flags can be raised.
    Open({{"Africa", 100}, {"Political Africa", 100}});
    const auto& records = Globe()->ContinentsPoliticalElements[kAfrica]->MyCountries;
    const Country &southAfrica = records[0], &next = records[1];
    Tap("CountriesTab");
    Tap("africa_page/Scroll View/Content/Choice/Atlas");
    Tap("South Africa Record/ButtonFlag");
    Tap(next.CountryName + " Record/ButtonFlag");
    // Two atlas flags at different points may be up together. This is the starting state that the
    // next steps depend on.
    EXPECT_TRUE(southAfrica.g_Flag->Active() && next.g_Flag->Active());

    // Calls the handler that runs when the flag's video is done, so no video is needed. It raises
    // the card's flag, and the atlas flag at the same point has to make way.
    SouthAfrica().CallFlagRVBtn_Complete();
    EXPECT_TRUE(SouthAfrica().FlagObj->Active());
    EXPECT_FALSE(southAfrica.g_Flag->Active());
    EXPECT_TRUE(next.g_Flag->Active()) << "only the flag at that point goes down";

    Tap("ZoomOut");
    Wait(0.2);
    // With the card's flag up, the atlas button must raise nothing, yet still fly the camera to
    // the flag that stands there.
    Tap("South Africa Record/ButtonFlag");
    Wait(1.1);
    EXPECT_FALSE(southAfrica.g_Flag->Active());
    EXPECT_TRUE(SouthAfrica().FlagObj->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 20);
}

TEST_F(SecondEarthTest, EveryCountryHasItsOwnPointFlagAndMap) {
    Open();
    for (const Continent continent : kContinents) {
        const auto& records = Globe()->ContinentsPoliticalElements[continent]->MyCountries;
        // Records and country elements are matched by index alone, so both lists must have the
        // same length and order. The assertion stops the test before the loop could read past the
        // shorter list.
        ASSERT_EQ(records.size(), Globe()->CountriesOf(continent).size());
        for (size_t i = 0; i < records.size(); ++i) {
            const CountryElement& country = *Globe()->CountriesOf(continent)[i];
            records[i].ShowRevealed("");
            // The pointer's name is built from the element's name, so a record in the wrong place
            // fails here even if the lists are equally long.
            EXPECT_EQ(records[i].t_CountryPointer->Name(), country.ElementName + "_pnt");
            EXPECT_EQ(records[i].i_FlagIcon->sprite.Source(), country.Flag.Source()) << country.ElementName;
            EXPECT_EQ(records[i].i_Icon->sprite.Source(), country.ElementTexture.Source()) << country.ElementName;
            EXPECT_TRUE(country.FlagObj) << country.ElementName;
        }
    }
}

// Where the countries are small, their flags stand close together. A close-up must still show each flag whole, and
// the next country's button must still be there to tap.
TEST_F(SecondEarthTest, ACloseUpOfEuropeShowsEveryFlagClearOfItsNeighbours) {
    // Europe is opened by its saved flag, which spares the test from filling the oceans that gate
    // it.
    Prefs::SetInt("Glorvan2_IsActivated_Europe", 1);
    Open();
    const auto& countries = Globe()->EuropeCountriesElements;
    // All flags are raised before the first close-up, because each one is later compared with all
    // the others standing.
    for (const auto& country : countries) {
        Own({{country->ElementName, 100}});
        Prefs::SetInt("IsMaxed" + country->ElementName, 1);
        country->CallFlagRVBtn_Complete();
    }
    Tap("CountriesTab");
    const auto clothOf = [](const CountryElement& country) { return CanvasBoxOf(country.FlagObj->Child(0)); };
    Tap("Show_europe");
    for (const auto& country : countries) {
        ScrollTo(country->ElementName + "/FlagSearchBtn");
        Tap(country->ElementName + "/FlagSearchBtn");
        Wait(1.2);
        ExpectInClearView(country->FlagObj);
        const auto [low, high] = clothOf(*country);
        // Without a least width, flags could pass the overlap check simply by being too small to
        // see.
        EXPECT_GT(high.x - low.x, 40) << country->ElementName << " is too small to make out";
        for (const auto& other : countries) {
            if (other == country) continue;
            EXPECT_FALSE(Overlap({low, high}, clothOf(*other)))
                << other->ElementName << " covers " << country->ElementName;
        }
        // The close-up has to be left before the next round, which scrolls the list to another
        // country's button.
        Tap("ZoomOut");
        Wait(0.2);
    }
}

// The magnifier's close-up of the whole globe: the clouds' rim, which is the horizon, stays below the HUD's top rows
// and above the controls over the sheet.
TEST_F(SecondEarthTest, TheMagnifiersCloseUpKeepsTheHorizonBetweenTheHudsRows) {
    Open({{"Pacific", 10}});
    Drag({{600, 900}, {100, 900}});
    Wait(1);
    Tap("CloseUp");
    Wait(0.5);
    const Ref<Node> clouds = Globe()->g_Earth2CloudObject;
    // The top of the clouds lies half their height above their centre.
    const Vec3 rim = clouds->Position() + Vec3(0, clouds->LocalScale().y / 2, 0);
    // Canvas y counts up from the foot of a canvas 1280 high, so the difference is the distance
    // from the top edge. A rim at y 900 gives 380, which lies within the range.
    const float fromTheTop = 1280 - Camera::Main()->WorldToCanvas(rim).y;
    EXPECT_GT(fromTheTop, 280);
    EXPECT_LT(fromTheTop, 420);
    Tap("ZoomOut");
    Step();
    EXPECT_EQ(Camera::Main()->fieldOfView, 60);
}

TEST_F(SecondEarthTest, LeavingDuringACloseUpShowsTheNextPlanetWhole) {
    // Egypt is opened by its saved flag because the pyramids depend on their country being open.
    Prefs::SetInt("Glorvan2_IsActivated_Egypt", 1);
    Open({{"Pyramids of Giza", 50}});
    Tap("LandmarksTab");
    Tap("Pyramids of Giza/Magnify");
    Wait(0.5);  // still on its way
    Tap("LeftArrow");
    Wait(3);
    EXPECT_EQ(Camera::Main()->fieldOfView, 60);
    EXPECT_FALSE(CanReach("ZoomOut"));
    // Earth has to stand at the usual place of a whole planet. A shift left over from the
    // broken-off flight would show up here even with the field of view right.
    const Vec3 earth = Camera::Main()->WorldToCanvas(GameManager::Instance()->g_EarthMainObject->Position());
    EXPECT_NEAR(earth.x, 360, 10);
    EXPECT_NEAR(earth.y, 860, 60);
}

// The wheel is a pinch. Spreading keeps a close-up as it is framed, and pinching in leaves it as the control does.
TEST_F(SecondEarthTest, APinchDuringACloseUpKeepsItsFramingOrLeavesItWhole) {
    Prefs::SetInt("Glorvan2_IsActivated_Egypt", 1);
    Prefs::SetInt("PinchNZoom", 3);
    Open({{"Pyramids of Giza", 50}});
    // The child is measured, not the landmark's node, because it is the child that moves as units
    // are added and that the close-up frames.
    const Ref<Node> pyramids = Globe()->LandMarkObjects[4]->Child(0);
    Tap("LandmarksTab");
    Tap("Pyramids of Giza/Magnify");
    // Flights take about a second, so after 1.1 s the framing is final and a change can only come
    // from the wheel.
    Wait(1.1);
    Wheel(3);
    Wait(0.5);
    EXPECT_EQ(Camera::Main()->fieldOfView, 20);
    ExpectInClearView(pyramids);

    Wheel(-1);
    Wait(0.5);
    EXPECT_EQ(Camera::Main()->fieldOfView, 60);
    EXPECT_FALSE(CanReach("ZoomOut"));
    // The arm must be back at exactly zero, or the whole globe would be shown off centre.
    EXPECT_EQ(FindNode("CameraArm")->LocalPosition(), Vec3(0));
    const Vec3 globe = Camera::Main()->WorldToCanvas(Globe()->g_Earth2MainObject->Position());
    EXPECT_NEAR(globe.x, 360, 10);
    EXPECT_NEAR(globe.y, 860, 60);
}

// The turn is the signed angle around the globe's axis from the camera to the place, with height
// left out. For the camera at z -1 and a place at x 9, the offsets from the axis are (0, -1.01)
// and (-1, 0), a quarter turn, so 90. Where either offset is zero there is no direction, and the
// answer is 0, not NaN.
TEST(GlobeZoomTest, TurnsTheCameraRoundTheAxisOfTheGlobeAndNotAtAllOverIt) {
    const Vec3 resting{10, 0, -1};  // the axis stands at x 10, z 0.01
    const struct {
        Vec3 camera, place;
        float degrees;
    } cases[] = {
        {resting, {10, 3, -2}, 0},            // on the camera's side, whatever its height
        {resting, {10, 0, 3}, 180},           // on the far side: the half turn is taken positive
        {resting, {9, 0, 0.01f}, 90},         // a quarter round one way
        {resting, {11, 0, 0.01f}, -90},       // and the other
        {{10, 5, 0.01f}, {11, 0, 0}, 0},      // a camera over the axis has no way to face
        {{10, 0, 0.01f}, {10, 9, 0.01f}, 0},  // nor has a place there
    };
    for (const auto& [camera, place, degrees] : cases) {
        EXPECT_NEAR(GlobeZoom::TurnTowards(camera, place), degrees, 1e-3) << place.x << " " << place.z;
    }
}

TEST(CountryLineTest, SkipsWhatHasNoPointAndRefusesBadNumbers) {
    const MapPoints points = {{"Niger", {}}};
    // Three outcomes are kept apart: a country without a point gives an empty result, a good line
    // gives a record, and a malformed one throws. An empty line throws too; it is not taken for a
    // country without a point.
    EXPECT_FALSE(Country::Parse("Chad\t1\tN'Djamena\t5", points));
    // A field holding only a quotation mark stands before the capital here. It must be passed over
    // and not be read as the capital.
    EXPECT_EQ(Country::Parse("Niger\t0.5\t\"\tNiamey\t27", points)->CountryCapital, "Niamey");
    for (const char* line : {"", "Niger\t0.5", "Niger\thalf\tNiamey\t27"})
        EXPECT_ANY_THROW(Country::Parse(line, points));
}

TEST_F(SecondEarthTest, LandmarksRiseWithTheirUnitsAndEachCanBeSeenCloseUp) {
    Prefs::SetInt("Glorvan2_IsActivated_Egypt", 1);
    Open({{"Pyramids of Giza", 50}});
    const Ref<Node> pyramids = Globe()->LandMarkObjects[4];
    // Read before the purchase, as the height depends on the count. The model rises from below in
    // step with its units: at 50 of 100 it is at this height, at 75 half as deep.
    const float halfway = pyramids->Child(0)->LocalPosition().y;
    EXPECT_TRUE(pyramids->Active());
    EXPECT_FALSE(Globe()->LandMarkObjects[0]->Active());
    Tap("LandmarksTab");
    // The open landmark's card comes first in the list although its index is 4.
    EXPECT_EQ(Globe()->LandMarkElements[4]->Card()->SiblingIndex(), 0);
    Fund(1e20f, 25);
    Tap("Pyramids of Giza/Button");
    // Makes sure the model really is sunk at 50 units. At 0 the comparison of the halves below
    // would hold whatever the purchase did.
    EXPECT_LT(halfway, 0);
    EXPECT_FLOAT_EQ(pyramids->Child(0)->LocalPosition().y, halfway / 2);

    for (const auto& landmark : Globe()->LandMarkElements) {
        // Goes straight from one close-up to the next without leaving it, and also to landmarks
        // that have no units yet.
        landmark->Zoom();
        Wait(1.1);
        ExpectInClearView(Globe()->LandMarkObjects[landmark->index]->Child(0));
    }
}

// A flag stands at the heart of its country, which is often near the landmark that the country holds: Japan's would
// stand before Mount Fuji, the UAE's before the Burj Khalifa and France's before the Eiffel Tower's foot.
TEST_F(SecondEarthTest, ALandmarksCloseUpShowsItClearOfItsCountrysFlag) {
    // Each landmark with the country that opens it
    const std::pair<std::string, std::string> landmarks[] = {{"Burj Khalifa", "UAE"},    {"Mount Fuji", "Japan"},
                                                             {"Chichen Itza", "Mexico"}, {"Eiffel Tower", "France"},
                                                             {"Taj Mahal", "India"},     {"Statue of Liberty", "USA"}};
    // Done before the load, so that each landmark comes up open and at its full height, with the
    // country that holds it open as well.
    for (const auto& [name, home] : landmarks) {
        for (const std::string& element : {name, home}) Prefs::SetInt("Glorvan2_IsActivated_" + element, 1);
        Own({{name, 100}});
    }
    Open();
    const auto& elements = Globe()->LandMarkElements;
    for (const auto& [name, home] : landmarks) {
        const auto landmark =
            std::ranges::find(elements, name, [](const auto& landmark) { return landmark->ElementName; });
        ASSERT_NE(landmark, elements.end()) << name;
        // Checks the table above against the game: the country that the landmark itself names must
        // be the expected one, as its flag is the one that could be in the way.
        const Ref<CountryElement> country = (*landmark)->Home();
        ASSERT_EQ(country->ElementName, home);
        country->CallFlagRVBtn_Complete();
        (*landmark)->Zoom();
        Wait(1.1);
        const Ref<Node> model = Globe()->LandMarkObjects[(*landmark)->index]->Child(0)->Child(0);
        ASSERT_TRUE(model->ActiveInHierarchy()) << name;
        // Each of its faces on the canvas, as a flag may stand in a gap of the model
        const Ref<MeshRenderer> renderer = model->Get<MeshRenderer>();
        const Geometry& geometry = renderer->GetMesh()->GetGeometry();
        std::vector<Box> faces;
        // Three indices make one face. Fit() brings a vertex into the node's space, and
        // CanvasBoxOf() takes it on to the canvas. The box of a slanted face is larger than the
        // face, so the check is stricter than the real outline.
        for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
            Vec3 corners[3];
            for (int k = 0; k < 3; ++k)
                corners[k] = renderer->Fit() * Vec4(geometry.vertices[geometry.indices[i + k]].position, 1);
            faces.push_back(CanvasBoxOf(*model, corners));
        }
        // Each part of the flag is checked by itself, since one box around the whole flag would
        // also take in empty space between its parts.
        for (const Ref<Node>& part : country->FlagObj->Children()) {
            const Box flag = CanvasBoxOf(part);
            EXPECT_FALSE(std::ranges::any_of(faces, [&](const Box& face) { return Overlap(face, flag); }))
                << home << "'s " << part->Name() << " stands over the " << name;
        }
    }
}

TEST_F(SecondEarthTest, EveryGateCanBeReachedAndEveryPriceStaysFinite) {
    Open();
    const auto isComplete = [](const Ref<ElementBase>& element) { return element->IsMaxed(); };
    // Each round buys up to 100 units of whatever is open and has room, then waits so that newly
    // met gates can open. An element without room need not be complete, as a political map waits
    // for its land. The limit of 60 rounds turns a gate that can never be met into a failure, not
    // an endless loop.
    for (int round = 0; round < 60 && !std::ranges::all_of(Globe()->AllElements(), isComplete); ++round) {
        for (const auto& element : Globe()->AllElements()) {
            if (!element->IsActivated() || element->Room() == 0) continue;
            Fund(1e20f, 100);
            element->AddElement();
        }
        Wait(1.1);
    }
    for (const auto& element : Globe()->AllElements()) {
        EXPECT_TRUE(element->IsMaxed()) << element->ElementName;
        // Read at the highest count, where the price is greatest. A price that had overflowed to
        // infinity would fail here, although the balance of 1e20 hides high prices during the
        // loop.
        EXPECT_LT(element->UnitPrice(), 1e15f) << element->ElementName;
    }
}

TEST_F(SecondEarthTest, TimeAwayIsPaidAndItsShareCanBeRaised) {
    Open({{"Pacific", 1}});
    // Five hours pass, but only one is paid, and at a tenth: 10 x 3600 s x 10% = 3600. The offers
    // on top are five and ten times that, 18k and 36k.
    Wallet().Production = 10;
    Quit();
    options.now = options.now->AddHours(5);
    WaitUntil([this] { return Shows("+3600"); });
    for (const auto text : {"18k", "36k"}) EXPECT_TRUE(Shows(text)) << text;
    // Fixes the balance so that the video's result is known: 3600 + 18000 = 21600. The upper bound
    // leaves room for the production of a few seconds.
    Wallet().Energy = 3600;
    Tap("Offline/Panel/Offers/ByVideo");
    FinishVideo();
    WaitFor("Message/Panel/Okay");
    EXPECT_GE(Wallet().Energy, 21600);
    EXPECT_LT(Wallet().Energy, 21700) << "only the ticks since the video may add to it";
    Tap("Message/Panel/Okay");

    Upgrade& capacity = *Globe()->ExtraUpgrades[0];
    capacity.CostOfUpgrade = 100;
    capacity.Multiplier = 0.5f;
    // Finds the card through its button and reads the label afresh at each call, so it shows the
    // share as it is after each upgrade.
    const auto shownShare = [] {
        const Ref<Node> card = UIManagerWorld2::Instance()->UpgradeOfflineCapacityButton->GetNode()->Parent();
        return card->FindDescendant("CurrentText")->Get<Label>()->Text();
    };
    EXPECT_THAT(shownShare(), testing::EndsWith(" 10%"));
    // Each price is 1.9 times the one before: 100, 190, 361. Each step multiplies the share by 1 +
    // 0.5, so 10% becomes 15% after the first.
    for (const float price : {100.f, 190.f, 361.f}) {
        Wallet().Energy = 1000;
        capacity.ApplyUpgrade();
        EXPECT_FLOAT_EQ(Wallet().Energy, 1000 - price);
        if (price == 100) EXPECT_THAT(shownShare(), testing::EndsWith(" 15%"));
    }
    EXPECT_FLOAT_EQ(Wallet().OfflineProductionEnergyMultiplier, 0.1f * 1.5f * 1.5f * 1.5f);
}

TEST_F(SecondEarthTest, ABoostRowSellsItsStepsOnlyForOwnedUnitsAndGivesAFreeOneForAVideo) {
    Open({{"Pacific", 10}});
    const OceanElement& atlantic = *Globe()->OceanElements[1];
    Wallet().Production = 21;
    Wallet().Energy = 1e6f;
    Tap("BoostsTab");
    Wait(1.1);
    ScrollTo("atlanticBoost/Button");
    // A balance of 1e6 is not enough by itself: without owned units the row stays closed and shows
    // the disabled icon.
    EXPECT_FALSE(CanUse("atlanticBoost/Button")) << "no Atlantic is owned";
    EXPECT_EQ(FindNode("atlanticBoost")->FindDescendant("Icon")->Get<Image>()->sprite,
              GameManager::Instance()->DisableElementIcon);

    ScrollTo("pacificBoost/Button");
    for (const float price : {1500.f, 4500.f}) {
        Wallet().Energy = price;
        Wait(1.1);  // the rows follow the balance each second
        ASSERT_EQ(TextOf("pacificBoost/Button/Cost"), DataManager::GetString(price));
        // The expected values are worked out right before the tap, because production has been
        // adding to the balance during the wait. A step adds half of what the ten owned units
        // produce.
        const float grown = Wallet().Production + 0.5f * Pacific().ProductionOf(10);
        const float balance = Wallet().Energy;
        Tap("pacificBoost/Button");
        EXPECT_FLOAT_EQ(Wallet().Production, grown);
        EXPECT_FLOAT_EQ(Wallet().Energy, balance - price);
    }
    // Two steps of 1.5 make 2.25. The free one from the video multiplies by 1.5 again, costs
    // nothing, and must leave the Atlantic's multiplier at 1.
    EXPECT_FLOAT_EQ(Pacific().EnergyBoostMultiplier(), 2.25f);
    EXPECT_EQ(Prefs::GetInt("World2UpgradesDone_Pacific"), 2);

    Tap("pacificBoost/WatchButton");
    EXPECT_EQ(Placement(), "FreeUpgradeWorld2");
    FinishVideo();
    Step();
    EXPECT_FLOAT_EQ(Pacific().EnergyBoostMultiplier(), 2.25f * 1.5f);
    EXPECT_EQ(atlantic.EnergyBoostMultiplier(), 1);
    EXPECT_EQ(TextOf("pacificBoost/Button/Cost"), "40k");
}

TEST_F(SecondEarthTest, AnUpgradeThatFailsToLoadIsLoggedAndTheRestOfTheWorldLoads) {
    Prefs::SetInt("LastPlanetActive", 2);
    // The load has to be caught halfway: far enough on for the managers to exist, but before the
    // upgrades look for their cards. Globe() is tested first because the instance may not be there
    // yet.
    WaitUntil([] { return Globe() && Globe()->IsInitializing; });
    ASSERT_FALSE(Globe()->IsGameManagerLoadComplete);
    UIManagerWorld2::Instance()->UpgradeOfflineCapacityButton = nullptr;  // its card cannot be found
    WaitForGlobe();

    // Taking the exceptions also empties the list, so the check at the end sees only what came
    // afterwards.
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre(testing::HasSubstr("Loading an upgrade")));
    EXPECT_FALSE(MissionManagerW2::Instance()->CurrentMissions.empty());
    EXPECT_TRUE(CanUse("Pacific/Button"));
    Wallet().Energy = 1e6f;
    Tap("BoostsTab");
    Wait(1.1);
    EXPECT_TRUE(CanUse(UIManagerWorld2::Instance()->UpgradeOfflineTimeButton->GetNode()->Path()));
    EXPECT_TRUE(Shows("Current offline time : 01hr 00min"));
    EXPECT_TRUE(FindNode("pacificBoost/Button")) << "the boost rows come after the cards";
    EXPECT_FALSE(Globe()->ContinentsPoliticalElements[kAfrica]->MyCountries.empty());
    EXPECT_TRUE(TakeExceptions().empty()) << "the card that failed is left alone";
}

TEST_F(SecondEarthTest, AClaimedMissionStaysClaimedOverASwitchOfWorlds) {
    Open({{"Pacific", 10}});
    // A set production makes the payout predictable, since claims are paid in seconds of
    // production.
    Wallet().Production = 10;
    Wait(1);
    const auto missions = MissionManagerW2::Instance();
    const Ref<MissionBase> first = missions->CurrentMissions[0];
    const std::string claim = first->ClaimButton->GetNode()->Path();
    Tap(claim);
    EXPECT_TRUE(Shows("750"));
    EXPECT_FALSE(CanReach("SecondEarthMission/Panel/Close")) << "the first claim offers only the free choice";
    EXPECT_EQ(Prefs::GetInt("IsMissionClaimedW2_Upgrade_Oceans_0_2_0"), 1);
    Tap("SecondEarthMission/Panel/First/Collect");
    const float paid = Wallet().Energy;
    Step(3);
    // The row takes a while to shrink away and can still be tapped. The claim must not open or pay
    // a second time.
    Tap(claim);  // a second tap on the shrinking row
    EXPECT_FALSE(Shows("Mission complete!"));

    // Switches worlds while the row is still shrinking, so the rest of the claim has to finish out
    // of sight. The balance may grow by ticks but not by another payout, which would be at least
    // 10 x 15 = 150.
    DataManager::Instance()->ActivateUIs(World::Earth);
    Step(3);
    EXPECT_LT(Wallet().Energy, paid + 150) << "the least that a claim pays is 15 s of production";
    Wait(3);
    EXPECT_NE(missions->CurrentMissions[0], first);
    DataManager::Instance()->ActivateUIs(World::Earth2);
    Wait(2);
    // On return there must be exactly one current mission, the second of the list, neither the
    // claimed one again nor a duplicate.
    ASSERT_EQ(missions->CurrentMissions.size(), 1);
    EXPECT_EQ(missions->CurrentMissions[0], missions->Missions[1]);
}

TEST_F(SecondEarthTest, BothEarthsShareTheFirstFreeClaimAndTheBarShowsTheClaimsOfTheOneOnScreen) {
    // The free first claim is recorded once for both worlds. As it is already used up, the first
    // claim here must offer the usual choices.
    Prefs::SetInt("CollectByFreeByMission", 1);  // claimed on Earth
    Prefs::SetInt("CollectedW1MissionCount", 2);
    Open({{"Pacific", 10}});
    Wait(1);
    const Ref<Image> bar = MissionManager::Instance()->MissionProgressBar;
    EXPECT_FLOAT_EQ(bar->fillAmount, 0);
    Tap(MissionManagerW2::Instance()->CurrentMissions[0]->ClaimButton->GetNode()->Path());
    EXPECT_TRUE(CanReach("SecondEarthMission/Panel/Choices/Offers/ByVideo"));
    EXPECT_FALSE(CanReach("SecondEarthMission/Panel/First/Collect"));
    // Both worlds draw on one bar, three claims to a full one. It has to be refilled from the
    // right count at each switch: one claim here gives 1/3, the two on Earth give 2/3.
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.f / 3);

    Tap("SecondEarthMission/Panel/Close");
    DataManager::Instance()->ActivateUIs(World::Earth);
    EXPECT_FLOAT_EQ(bar->fillAmount, 2.f / 3);
    DataManager::Instance()->ActivateUIs(World::Earth2);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.f / 3);
}

TEST_F(SecondEarthTest, EveryMissionCanBeFulfilledAndClaimedInItsTurn) {
    Open();
    const auto missions = MissionManagerW2::Instance();
    // Finds the element that a mission is about, from its kind and index. Landmarks leave the
    // switch and are returned after it, so the function has a result on every path.
    const auto subject = [](const MissionScriptW2& mission) -> Ref<ElementBase> {
        const int i = mission.elementIndex;
        switch (mission.missionElementW2) {
            case MissionElementW2::Oceans: return Globe()->OceanElements[i];
            case MissionElementW2::ContinentsGeo: return Globe()->ContinentsGeoElements[i];
            case MissionElementW2::ContinentsPolitical: return Globe()->ContinentsPoliticalElements[i];
            case MissionElementW2::LandMark: break;
        }
        return Globe()->LandMarkElements[i];
    };
    // Buys what the mission asks for, or, while that is locked, a little of everything that is open.
    const auto playTowards = [&](const MissionBase& mission) {
        // Earn missions go through Earn(), not Fund(), which merely overwrites the balance.
        if (mission.missionType == MissionType::Earn) return Globe()->Earn(mission.RequiredAmount);
        const Ref<ElementBase> element = subject(dynamic_cast<const MissionScriptW2&>(mission));
        // Only Upgrade missions name a number of units; for the others one purchase is enough. If
        // 10 are wanted and 4 owned, 6 are bought. The lower bound of 1 keeps the buy amount valid
        // when enough are owned already.
        const int wanted = mission.missionType == MissionType::Upgrade ? static_cast<int>(mission.RequiredAmount) : 1;
        if (element->IsActivated() && element->Room() > 0) {
            Fund(1e20f, std::max(1, wanted - element->GetSavedElements()));
            return element->AddElement();
        }
        for (const auto& other : Globe()->AllElements()) {
            if (!other->IsActivated() || other->Room() == 0) continue;
            Fund(1e20f, 10);
            other->AddElement();
        }
    };

    ASSERT_FALSE(missions->CurrentMissions.empty());
    int claims = 0;
    // A round either plays towards the first mission or claims it. The limit keeps a mission that
    // cannot be fulfilled from hanging the test.
    for (int round = 0; round < 600 && !missions->CurrentMissions.empty(); ++round) {
        const Ref<MissionBase> mission = missions->CurrentMissions[0];
        if (!mission->IsMissionClaimable) {
            playTowards(*mission);
            Wait(1.1);
            continue;
        }
        SCOPED_TRACE(mission->Name());
        // Playing may have completed countries, and their popups would cover the claim button.
        // Several can follow one another, hence the loop.
        for (const auto popup : {"CountryComplete/Pop/Panel/Facts/Close"}) {
            while (CanReach(popup)) Tap(popup);
        }
        Tap(mission->ClaimButton->GetNode()->Path());
        // The very first claim has a panel with only the free choice; later ones are simply
        // closed.
        Tap(claims++ == 0 ? "SecondEarthMission/Panel/First/Collect" : "SecondEarthMission/Panel/Close");
        Wait(0.8);
        // The gems popup comes up after some claims only, so it is collected if it is there.
        if (CanReach("MissionGemsPopup/Panel/Offers/Collect")) Tap("MissionGemsPopup/Panel/Offers/Collect");
    }
    // Comparing with the full list shows that no mission was skipped or claimed twice on the way.
    EXPECT_EQ(claims, missions->Missions.Count());
    EXPECT_TRUE(missions->CurrentMissions.empty());
    EXPECT_FALSE(MissionManagerBase::Of(World::Earth2)->g_MissionsHUDIcon->Active());
}

TEST_F(SecondEarthTest, TheTabsWorkBeforeTheWorldHasLoaded) {
    SkipTutorial();
    WaitFor("Water/Button");
    // The switch is made and the tab handlers are called with no wait between them, so they run
    // before the world has finished loading and must cope with what is not there yet.
    DataManager::Instance()->ActivateUIs(World::Earth2);
    for (const auto tab : {"OpenLandMarksScreen", "OpenCountriesScreen", "OpenUpgrades"}) {
        Call(std::string("UIManagerWorld2.") + tab + "()");
    }
    WaitForGlobe();
    EXPECT_FALSE(SouthAfrica().IsActivated());
}

// Earth's tick reads when the wait for this world began, and once its count is within reach it reads it every second.
TEST_F(SecondEarthTest, AStartOfTheWaitThatCannotBeReadCountsAsNow) {
    SkipTutorial();
    Prefs::SetInt("IsActivated_MicroOrganism", 1);
    Prefs::SetString("StartTimeToUnlockWorld2", "garbage");
    WaitFor("Water/Button");
    // Long enough for the tick that runs each second to read the value more than once. The
    // unreadable text must have been replaced by a real date, without an exception.
    Wait(2.1);
    EXPECT_TRUE(TakeExceptions().empty());
    EXPECT_TRUE(DateTime::TryParse(Prefs::GetString("StartTimeToUnlockWorld2")));
}

TEST_F(SecondEarthTest, TheUnlockPopupsSellTheWorldForGemsOrForFiveVideos) {
    SkipTutorial();
    Prefs::SetInt("PremiumCurrency", 50);
    WaitFor("Water/Button");
    World2Unlock::Instance()->OpenUnlockingWorld2Popup();
    // The world must still be locked before each of the five videos and open only after the last.
    for (int videos = 0; videos < 5; ++videos) {
        EXPECT_FALSE(Wallet().IsUnlocked());
        WaitFor("Earth2Countdown/Panel/Offers/ByVideo");
        Tap("Earth2Countdown/Panel/Offers/ByVideo");
        FinishVideo();
        Wait(1);
    }
    EXPECT_TRUE(Wallet().IsUnlocked());
    GameManager::Instance()->OkayPopup();

    // Locks the world again through its pref, so the other way to pay can be tried in the same
    // run. The price in gems is the whole stock of 50, which must end at 0.
    Prefs::SetInt("IsEarth2Unlocked", 0);
    Globe()->OpenUnlockPopup();
    Wait(1);
    Tap("Earth2Preview/Panel/ByGems");
    EXPECT_TRUE(Wallet().IsUnlocked());
    EXPECT_EQ(Prefs::GetInt("PremiumCurrency"), 0);
}

}  // namespace
