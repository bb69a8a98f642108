/*
 * Checks which provider the selectors choose: by pattern, payer status, price, time limit or plain
 * readiness. The fixture sets up a mediation provider and a cross-promotion provider that fill
 * only when told to. Watch plays shows through the unit and writes down who got them, while Select
 * runs a selector by itself, so that its waiting can be observed. The last tests use the pattern
 * player and the configuration node directly.
 */
#include "engine/prefs/Prefs.h"
#include "sdk/advertising/selectors/FirstReadySelector.h"
#include "sdk/advertising/selectors/pattern/PatternSelector.h"
#include "sdk/advertising/selectors/pattern/PatternSelectorConfigNode.h"
#include "sdk/revenue/IapRevenueTracking.h"
#include "sdk/services/revenue/IBusinessLogicService.h"
#include "tests/sdk/advertising/AdsTest.h"

using namespace testing;
using namespace ads;
using namespace ads::Selectors;

namespace {

class FakeCrossPromo : public FakeRewarded, public ICrossPromoProvider {
public:
    static void Describe(engine::TypeBuilder<FakeCrossPromo>& type) { type.Base<FakeRewarded, ICrossPromoProvider>(); }

    void AddTrackingParameter(const std::string& key, const std::string& value) override {
        // Keeps only the latest parameter, so tests see what the last choice has set.
        tracking = key + "=" + value;
    }
    bool IsOfflineFill() const override { return isOffline; }

    std::string tracking;
    bool isOffline = false;
};

// The rewarded unit with one provider in each of two roles. Neither has answered the first prepare.
class SelectorTest : public AdsTest {
protected:
    void Start(const std::string& parameters = R"("defaultPattern": "m")") {
        Register<FakeRewarded, FakeCrossPromo>();
        // The parameters are pasted in as members of a JSON object, so they come without braces.
        // Loading the remote configuration is switched off so that these values hold.
        Configure(
            R"({"PatternSelectorConfigNode": {"loadRemoteSelectorConfiguration": false, "selectorConfigManual": {)" +
            parameters + "}}}");
        StartWithoutMediation();
    }

    // A cross-promotion fake is a FakeRewarded as well, so this cast would accept either. Only the
    // cast for index 1 would notice a changed order.
    static FakeRewarded& Mediation() { return ProviderOf<FakeRewarded>(Rewarded(), 0); }
    static FakeCrossPromo& CrossPromo() { return ProviderOf<FakeCrossPromo>(Rewarded(), 1); }

    static void Settle(bool mediation, bool crossPromo) {
        Mediation().Settle(mediation);
        CrossPromo().Settle(crossPromo);
        Step(2);
    }

    // The letters of the providers that these shows went to.
    static std::string Watch(int shows, bool succeeds = true) {
        std::string letters;
        for (int show = 0; show < shows; ++show) {
            Rewarded()->Show();
            Step(2);
            // Read before End, which moves the provider out of Showing. Shows that are not on
            // cross promotion count as mediation's.
            const bool isCrossPromo = CrossPromo().State() == AdState::Showing;
            letters += isCrossPromo ? 'c' : 'm';
            (isCrossPromo ? CrossPromo() : Mediation()).End(succeeds);
        }
        return letters;
    }

    template <class Selector, class Kind = IRewardedAdResult>
    static engine::Task<ProviderPtr> Select() {
        const auto selector = std::make_shared<Selector>();
        // Kind sets the unit that the selector believes it serves. The providers are the rewarded
        // unit's in any case.
        selector->PrepareAdUnit(engine::TypeOf<Kind>());
        return selector->SelectProvider(Rewarded()->Providers(), "test", false, {});
    }

    static bool Chose(const engine::Task<ProviderPtr>& selection, const IAdProvider& provider) {
        Step(2);
        // A selection that is still running counts as not chosen, and its result is not touched.
        return selection.IsDone() && selection.Result().get() == &provider;
    }
};

TEST_F(SelectorTest, WalksThePatternOneLetterForEachSuccess) {
    Start(R"("defaultPattern": "mc")");
    Settle(true, true);
    // Three successes leave the two-letter pattern on its second letter, c.
    EXPECT_EQ(Watch(3), "mcm");
    EXPECT_EQ(CrossPromo().tracking, "af_sub3=pattern-fill");
    // Failures do not advance it, so c comes twice, and once more before the next success moves on
    // to m.
    EXPECT_EQ(Watch(2, false), "cc");
    EXPECT_EQ(Watch(2), "cm");
    EXPECT_THAT(Calls("analytics logEvent cp_"), IsEmpty());
}

TEST_F(SelectorTest, APayerFollowsThePayerPatternWhichAPurchaseRestarts) {
    // The index moves from c over m to the last m and stays there, as this pattern does not start
    // over.
    Start(R"("payerPatternOn": true, "payerPattern": "cmm")");
    Settle(true, true);
    Wait(1);
    // Nothing has been bought yet, so the payer pattern with its leading c is not in use.
    EXPECT_EQ(Watch(1), "m");

    const auto revenue = Core::GetService<Velmora::BusinessLogic::IBusinessLogicService>();
    revenue->TrackCustomPurchase(2, "USD", "gems");
    EXPECT_EQ(Watch(4), "cmmm");
    // Four successes, but the index stops at 2, the last of three letters.
    EXPECT_EQ(engine::Prefs::GetInt("PatternSelector_PayerPatternIndex_Rewarded"), 2);
    revenue->TrackCustomPurchase(2, "USD", "gems");
    // Another purchase sets the pattern back to its first letter.
    EXPECT_EQ(Watch(2), "cm");
}

TEST_F(SelectorTest, AReturningPayerGoesOnFromThePlaceStoredInThePayerPattern) {
    constexpr const char* kKey = "PatternSelector_PayerPatternIndex_Rewarded";
    for (const auto& [persist, letters, stored] : {std::tuple{"true", "mcc", 2}, {"false", "mmm", 5}}) {
        // Without a service this is the first pass, which registers and configures through Start.
        // The second pass keeps both over the restart and only adds the new persistData, which
        // wins as the later override.
        const bool returns = bool(Service());
        if (returns) RestartProcess();
        desktop::Automation::consent = desktop::ConsentAnswer::Accept;
        engine::Prefs::SetBool(Velmora::BusinessLogic::IapRevenueTracking::PurchaseMadePrefsKey, true);
        // Written in both passes, since preferences outlive the restart and the first pass leaves
        // 2 here. With persistData the 5 is cut to 2, the final c of "mmc". Without it the pattern
        // starts at its first letter and the 5 stays as it is.
        engine::Prefs::SetInt(kKey, 5);
        Configure(std::string(R"({"PatternSelectorConfigNode": {"selectorConfigManual": {"persistData": )") + persist +
                  "}}}");
        if (returns) {
            StartSdk();
        } else {
            Start(R"("payerPatternOn": true, "payerPattern": "mmc")");
        }
        Settle(true, true);
        Wait(1);
        // The first ad was chosen at the start, before revenue analytics could tell of the purchase.
        EXPECT_EQ(Watch(3), letters) << persist;
        EXPECT_EQ(engine::Prefs::GetInt(kKey), stored) << persist;
    }
}

TEST_F(SelectorTest, ReportsWhatMediationMissedOnceItHasBeenSeen) {
    Start();
    CrossPromo().Settle(true);
    Wait(60);
    EXPECT_FALSE(Rewarded()->CurrentProvider()) << "Mediation gets as long as it needs.";
    // Mediation's refusal ends the wait. The miss is reported only when the cross promotion is
    // actually shown.
    Settle(false, true);
    EXPECT_THAT(Calls("analytics logEvent cp_"), IsEmpty());
    EXPECT_EQ(Watch(1), "c");
    EXPECT_THAT(
        Calls("analytics logEvent cp_"),
        ElementsAre(AllOf(StartsWith("pre_fill "), HasSubstr("adUnitName=Rewarded "), HasSubstr("reason=PreFill "))));

    // Mediation has an ad for the first time, so a later miss is a no_fill and no longer a
    // pre_fill.
    Mediation().isReady = true;
    EXPECT_EQ(Watch(1), "m");
    Mediation().isReady = false;
    EXPECT_EQ(Watch(1), "c");
    CrossPromo().isOffline = true;
    EXPECT_EQ(Watch(1), "c");
    // Still two events: an offline fill is marked in the tracking parameter but not reported as a
    // miss.
    EXPECT_THAT(Calls("analytics logEvent cp_"), ElementsAre(_, StartsWith("no_fill ")));
    EXPECT_EQ(CrossPromo().tracking, "af_sub3=offline-fill");
}

TEST_F(SelectorTest, ByPriceMediationMustMeetTheThresholdUnlessNothingElseFills) {
    Start(R"("ecpmOn": true, "ecpmThreshold": 2)");
    // Revenue is for one impression and the threshold for a thousand: 0.002 makes 2 and just meets
    // it, 0.0019 makes 1.9 and loses, unless cross promotion has no ad.
    for (const auto& [revenue, crossPromoFills, isMediation] :
         {std::tuple{0.002, true, true}, {0.0019, true, false}, {0.0019, false, true}}) {
        // The same two providers serve all three cases, so the fills of the last one must be
        // cleared.
        Mediation().isReady = CrossPromo().isReady = false;
        Mediation().revenue = revenue;
        const auto selection = Select<PatternSelector>();
        CrossPromo().Settle(crossPromoFills);
        Step(2);
        // Cross promotion has answered, but the price cannot be compared before mediation has.
        EXPECT_TRUE(selection.IsRunning());
        Mediation().Settle(true);
        EXPECT_TRUE(Chose(selection, isMediation ? Mediation() : CrossPromo())) << revenue;
    }
}

TEST_F(SelectorTest, ABannerFallsBackAfterItsTimeLimitButWaitsOutTheRestOfItForMediation) {
    Start(R"("timeoutMs": 10000)");
    // Cross promotion fills at the first request and is at hand the whole time.
    CrossPromo().answer = Answer::Fill;
    const auto selection = Select<PatternSelector, IBannerAdResult>();
    Wait(4);
    Mediation().Settle(false);
    Wait(5.8);
    // At 9.8 seconds mediation, which failed at 4, may still come back. At 10.1 the limit has
    // passed and the waiting ad is taken.
    EXPECT_TRUE(selection.IsRunning());
    Wait(0.3);
    EXPECT_TRUE(Chose(selection, CrossPromo()));
}

TEST_F(SelectorTest, TheSimpleSelectorsDifferInWhomTheyWaitFor) {
    Start();
    // Both selections begin before anything has filled, so the same fill can end one and leave the
    // other waiting.
    const auto firstReady = Select<FirstReadySelector>();
    const auto crossPromoLast = Select<CrossPromoLastSelector>();
    CrossPromo().Settle(true);
    EXPECT_TRUE(Chose(firstReady, CrossPromo()));
    EXPECT_TRUE(crossPromoLast.IsRunning());
    Mediation().Settle(true);
    EXPECT_TRUE(Chose(crossPromoLast, Mediation()));
    EXPECT_TRUE(Chose(Select<CrossPromoFirstSelector>(), CrossPromo()));

    // Without an ad from cross promotion, even the selector that prefers it has to turn to
    // mediation.
    CrossPromo().isReady = false;
    CrossPromo().answer = Answer::Fail;
    EXPECT_TRUE(Chose(Select<CrossPromoFirstSelector>(), Mediation()));
}

TEST_F(SelectorTest, AnUnknownLetterFallsBackToMediation) {
    Start(R"("defaultPattern": "mCxb")");
    Settle(true, true);
    // The capital C is read as c. Both x and b end at mediation here, but only x is logged as
    // invalid.
    EXPECT_EQ(Watch(4), "mcmm");
    EXPECT_TRUE(WasLogged("Invalid pattern entry character \"x\"."));
}

TEST_F(SelectorTest, APatternWrapsOrStaysOnItsLastLetter) {
    struct Walk {
        std::string_view pattern;
        bool loop;
        std::string_view letters;  // the step before each success
    };
    // Going on from the end, "mcm" starts again at m, or repeats its last m without the loop. An
    // empty pattern plays as m, and o is read as b.
    for (const auto& [pattern, loop, letters] :
         {Walk{"mcm", true, "mcmmc"}, {"MCM", false, "mcmmm"}, {"", true, "mm"}, {"oBc", false, "bbccc"}}) {
        PatternEntryPlayer player(PatternEntryPlayer::DefaultName, pattern, loop);
        std::string seen;
        // The letter is read before the step, so the first one seen is where a new player stands.
        for (std::size_t step = 0; step < letters.size(); ++step, player.AdvanceStep()) {
            seen += GetChar(player.CurrentStep());
        }
        EXPECT_EQ(seen, letters) << pattern;
    }

    // An index past the end is not wrapped by its remainder: with the loop 7 becomes 0, not 1, and
    // without it the last index, 2. A negative one becomes 0.
    for (const auto& [index, loop, kept] : {std::tuple{-3, true, 0}, {7, true, 0}, {7, false, 2}, {3, false, 2}}) {
        PatternEntryPlayer player(PatternEntryPlayer::PayerName, "cmm", loop);
        int changes = 0;
        player.OnStepChanged.Add([&] { ++changes; });
        player.SetIndex(index);
        EXPECT_EQ(player.Index(), kept) << index << loop;
        // The change is announced once, also when the index had to be corrected.
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(SelectorTest, ValidationKeepsOnlyTheLettersOfPatterns) {
    StartSdk();
    PatternSelectorConfigNode node;
    // Capitals become small letters, and what is not a pattern letter is dropped. If nothing is
    // left, as with "x-!", the pattern becomes "m".
    node.selectorConfigManual.defaultPattern = "M c-B!o";
    node.selectorConfigManual.payerPattern = "x-!";
    node.Validate();
    EXPECT_EQ(node.selectorConfigManual.defaultPattern, "mcbo");
    EXPECT_EQ(node.selectorConfigManual.payerPattern, "m");
    // The warning quotes the text after lowering but before the characters are removed.
    EXPECT_THAT(Logged(engine::LogKind::Warning),
                Contains(HasSubstr("[PatternSelectorConfigNode]: m c-b!o contained invalid characters.")));
}

}  // namespace
