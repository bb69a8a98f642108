/*
 * Drives a rewarded unit through failed loads, waiting and overlapping shows, and the end of the
 * SDK, then checks timed prepares and the defaults of the configuration. The fixture starts the
 * SDK with one scripted provider and records the unit's failures and finishes in events. Tests
 * settle or end that provider by hand and move time with Wait and Step, so the order of these
 * calls is what is being tested.
 */
#include "sdk/advertising/AdvertisementsConfigNode.h"
#include "sdk/advertising/AdvertisementsExtensions.h"
#include "tests/sdk/advertising/AdsTest.h"

using namespace testing;
using namespace ads;
using engine::Time;

namespace {

// The rewarded unit with a lone provider, which has not answered the first prepare.
class ControllerTest : public AdsTest {
protected:
    ControllerTest() {
        Register<FakeRewarded>();
        StartWithoutMediation();
        Rewarded()->ShowFailed.Add([this] { events.push_back("ShowFailed"); });
        Rewarded()->Finished.Add(
            [this](const IAdResult& result) { events.push_back("Finished " + result.ErrorDescription); });
    }

    static FakeRewarded& Provider() { return ProviderOf<FakeRewarded>(Rewarded()); }
    static void MakeReady() {
        Provider().Settle(true);
        // The steps give the unit time to notice the new state of its provider.
        Step(2);
    }

    std::vector<std::string> events;
};

TEST_F(ControllerTest, RetriesAfterADoublingDelayThatASuccessResets) {
    Provider().answer = Answer::Fail;
    Provider().Settle(false);
    // The nine delays add up to 383 seconds and a tenth would end at 511, so 390 lies safely
    // between them. The prepare made at the start is the extra entry in times.
    Wait(390);
    const std::vector<double> times = Provider().prepareTimes;
    const std::array delays{1, 2, 4, 8, 16, 32, 64, 128, 128};
    ASSERT_EQ(times.size(), delays.size() + 1);
    for (std::size_t i = 0; i < delays.size(); ++i) EXPECT_NEAR(times[i + 1] - times[i], delays[i], 0.1);

    Provider().answer = Answer::Fill;
    Rewarded()->Prepare();
    Step(2);
    // A provider that is still ready would need no new load, so readiness is taken away before the
    // next prepare is asked for.
    Provider().isReady = false;
    Provider().answer = Answer::Fail;
    Provider().prepareTimes.clear();
    Rewarded()->Prepare();
    Wait(1.1);
    // One entry is the prepare asked for here, the other its retry after one second. Had the
    // success not reset the delay, the retry would still be about two minutes away.
    EXPECT_EQ(Provider().prepareTimes.size(), 2);
}

TEST_F(ControllerTest, AShowGivesUpAfterTwoWaitsAndTheUnitPreparesAgain) {
    Rewarded()->Show();
    // Two waits of 1500 ms make 3 seconds, so nothing may be reported at 2.9 and the failure must
    // be there at 3.1.
    Wait(2.9);
    EXPECT_THAT(events, IsEmpty());
    Wait(0.2);
    EXPECT_THAT(events, ElementsAre("ShowFailed", "Finished Show prepare timed out after 1500ms"));

    Provider().prepareTimes.clear();
    Wait(1.1);
    EXPECT_EQ(Provider().prepareTimes.size(), 1);
}

TEST_F(ControllerTest, AShowWaitsForItsAdAndEndsOnceWhateverIsAskedMeanwhile) {
    Rewarded()->Show("shop");
    // Two seconds is beyond the first wait of 1.5 seconds but within the second, so the show must
    // still be pending when the ad arrives.
    Wait(2);
    MakeReady();
    ASSERT_TRUE(Rewarded()->IsShowing());
    EXPECT_EQ(Provider().result->Placement, "shop");

    int readies = 0;
    // Added only now, so the fill that began the show is not counted.
    Rewarded()->Ready.Add([&] { ++readies; });
    Rewarded()->Show();
    Rewarded()->Prepare();
    // This moves the provider's own state to Ready in the middle of its show, which must neither
    // be announced nor end the show.
    MakeReady();
    MakeReady();
    EXPECT_EQ(readies, 0);

    Provider().End(false);
    Step(2);
    EXPECT_THAT(events, ElementsAre("ShowFailed", StartsWith("Finished Show Failed Provider was: FakeProvider")));
    // The provider's isReady is still true, so the unit announces itself ready once the failed
    // show is over.
    EXPECT_EQ(readies, 1);
    EXPECT_EQ(Rewarded()->State(), AdState::Default);
}

TEST_F(ControllerTest, AShowBegunByAFinishKeepsItsOwnCallbackAndItsOwnEnd) {
    MakeReady();
    std::vector<std::string> answers;
    const auto note = [&](std::string who) {
        return [&answers, who](const IRewardedAdResult& result) { answers.push_back(who + " " + result.Placement); };
    };
    // This handler runs inside the first End and starts the second show from there. The check of
    // the placement keeps the second finish from starting a third.
    Rewarded()->Finished.Add([&](const IAdResult& result) {
        if (result.Placement == "one") Rewarded()->Show(note("second"), "two");
    });

    Rewarded()->Show(note("first"), "one");
    Provider().End();
    // No step lies between End and these checks: the first callback must have had its own result,
    // not the one that the second show put in its place.
    EXPECT_THAT(answers, ElementsAre("first one"));
    EXPECT_TRUE(Rewarded()->IsShowing());
    Provider().End();
    EXPECT_THAT(answers, ElementsAre("first one", "second two"));
    EXPECT_EQ(events.size(), 2);
}

TEST_F(ControllerTest, AUnitThatOutlivesTheSdkFailsItsShows) {
    // The unit has to be fetched before the shutdown, because Rewarded asks the running SDK for
    // its service.
    const auto unit = Rewarded();
    Core::Deinitialize();
    Step(2);
    unit->Show();
    Step(2);
    EXPECT_THAT(events, ElementsAre("ShowFailed", "Finished No provider available"));
}

// A provider's prepare within a time limit ends with its first decisive state, the limit or the cancellation, and
// leaves no handler behind.
TEST_F(AdsTest, APrepareWithATimeLimitEndsAtTheFirstOfItsEnds) {
    Register<FakeRewarded>();
    StartWithoutMediation();
    enum class Then { Fills, Fails, IsCancelled, Throws, StaysSilent };
    const struct {
        Then then;
        bool result;
        double seconds;
    } cases[] = {{Then::Fills, true, 0.2},
                 {Then::Fails, false, 0.2},
                 {Then::IsCancelled, false, 0.2},
                 {Then::Throws, false, 0},
                 {Then::StaysSilent, false, 10}};
    for (const auto& [then, result, seconds] : cases) {
        SCOPED_TRACE(static_cast<int>(then));
        const auto provider = std::make_shared<FakeRewarded>();
        if (then == Then::Throws) provider->answer = Answer::Throw;
        const engine::CancellationSource cancellation;
        const double start = Time::Real();
        const auto prepared = AdvertisementsExtensions::PrepareOrTimeout(provider, "shop", 10000, cancellation.Token());
        // A prepare that throws must be over at once and give false instead of passing the
        // exception on, so there is no running phase to check.
        if (then != Then::Throws) {
            Wait(0.2);
            EXPECT_TRUE(prepared.IsRunning());
        }
        if (then == Then::Fills || then == Then::Fails) provider->Settle(then == Then::Fills);
        if (then == Then::IsCancelled) cancellation.Cancel();

        while (prepared.IsRunning() && Time::Real() - start < 11) Step();
        EXPECT_NEAR(Time::Real() - start, seconds, 0.1);
        EXPECT_EQ(prepared.Result(), result);
        EXPECT_EQ(provider->StateChanged.Count(), 0);
    }
}

TEST_F(AdsTest, TheConfigurationFillsInItsUnitsAndLocksTheMainOnesToThePattern) {
    // Two units are configured and the other two must be added. The first names a selector that
    // exists, the second one that does not.
    Configure(R"({"AdvertisementsConfigNode": {"adUnitConfigs": [
        {"adUnitResultType": "IRewardedAdResult",
         "selectorType": "Velmora.Advertisements.Selectors.CrossPromoLastSelector`1"},
        {"adUnitResultType": "IAppOpenAdResult", "selectorType": "Velmora.Advertisements.CrossPromoFirst`1"}]}})");
    StartSdk();

    const auto config = AdvertisementsExtensions::ConfigNode();
    EXPECT_EQ(config->adUnitConfigs.size(), 4);
    // The configured selector is overruled, although its type can be found.
    EXPECT_EQ(config->GetSelectorTypeForAdUnit(engine::TypeOf<IRewardedAdResult>())->FullName(),
              PatternSelectorTypeName);
    EXPECT_EQ(config->GetSelectorTypeForAdUnit(engine::TypeOf<IAppOpenAdResult>())->FullName(),
              AppOpenSelectorTypeName);
    // The log names the Selectors namespace, which the configured name lacks: the name is adapted
    // before the lookup.
    EXPECT_TRUE(WasLogged("Could not find selector type Velmora.Advertisements.Selectors.CrossPromoFirst`1"));
}

}  // namespace
