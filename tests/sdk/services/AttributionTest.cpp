#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/CoreService.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/services/OptionalServices.h"
#include "sdk/services/analytics/IFirebaseService.h"
#include "sdk/services/attribution/AppsFlyerAdditionalDataController.h"
#include "sdk/services/social/IFacebookService.h"
#include "tests/sdk/services/ServicesTest.h"

using namespace Velmora::Attribution;
using testing::ElementsAre;
using testing::IsEmpty;

// Reports no login by itself, so the moment of login is set by the test, which calls
// LogInSuccessful.
class SlowLogin : public Velmora::CoreService, public Velmora::GameServices::IGameServicesService {
public:
    static void Describe(engine::TypeBuilder<SlowLogin>& type) {
        type.Base<CoreService, IGameServicesService>().Attribute(Velmora::RequiredServices<>());
    }
    bool IsLoggedIn() const override { return false; }
    std::string PlayerID() const override { return "player"; }
    void OnInitialize() override {}
    void OnDeinitialize() override {}
};

namespace {

using AttributionTest = ServicesTest;
using Pairs = AdditionalData::value_type;

// Gives its answer when the test completes the task. If that does not happen in time, the fallback
// pairs are used, one of which repeats a key that another source also gives.
struct Source : IAttributionAdditionalDataSourceWithTimeout {
    bool Enabled() const override { return true; }
    void Initialize() override {}
    engine::Task<AdditionalData> GetAdditionalDataAsync() override { return answer.GetTask(); }
    AdditionalData GetAdditionalDataAfterTimeout() override { return Pairs{{"late", "yes"}, {"key", "second"}}; }

    engine::CompletionSource<AdditionalData> answer;
};

TEST_F(AttributionTest, AdditionalDataWaitsOnlySoLongAndTheFirstValueWins) {
    StartAndSettle();
    const auto silent = std::make_shared<Source>(), quick = std::make_shared<Source>(),
               empty = std::make_shared<Source>();
    std::vector<Velmora::StringMap> delivered;
    // The silent source comes first in the list, yet its value for "key" loses to the one from the
    // quick source, so arrival decides and not position.
    AppsFlyerAdditionalDataController().GetAdditionalData({silent, quick, empty},
                                                          [&](const auto& data) { delivered.push_back(data); });
    quick->answer.SetResult(Pairs{{"key", "first"}});
    // An empty answer still counts as an answer and adds no pairs.
    empty->answer.SetResult(AdditionalData());

    // The two waits put the limit between 4.9 and 5.1 seconds. One source is still silent at that
    // point, so delivery has to come from the limit, once and with everything merged.
    Wait(4.9);
    EXPECT_THAT(delivered, IsEmpty());
    Wait(0.2);
    EXPECT_THAT(delivered, ElementsAre(Velmora::StringMap{{"key", "first"}, {"late", "yes"}}));
}

TEST_F(AttributionTest, ALoginGivesTheUserIdOnlyWithinItsTimeLimit) {
    Register<SlowLogin>();
    for (const bool inTime : {true, false}) {
        // Also clears the recorded calls, so the counts below belong to a single round.
        RestartProcess();
        StartSdk();
        // The start is held for a login until some moment between 14 and 16 seconds. At 14 the
        // login still supplies the id and releases the start; at 16 the provider has started
        // without it, and the late id is not passed on.
        Wait(inTime ? 14 : 16);
        EXPECT_EQ(Attribution()->IsAttributionProviderStarted(), !inTime);
        Core::GetService<SlowLogin>()->LogInSuccessful();
        Wait(2);
        EXPECT_EQ(Calls("attribution start").size(), 1u);
        EXPECT_EQ(Calls("attribution setCustomerUserId player").size(), inTime ? 1u : 0u);
    }
}

TEST_F(AttributionTest, AChildSharesNothingEvenIfConsentCameBeforeTheUserId) {
    // With startRequiresCustomUserId the start waits for an id from the game, so consent is
    // settled well before the provider may be touched.
    Configure(R"({"appsFlyer": {"customerUserIdSourceMigrationCompleted": false, "startRequiresCustomUserId": true}})");
    Answer(R"({"location": {"country": "BR"}, "ageSignal": {"status": "Denied"}})");
    StartAndSettle();
    EXPECT_THAT(Calls("attribution"), IsEmpty());

    Attribution()->SetCustomUserId("mine");
    Wait(0.1);
    // The sharing filter has to be in place before the start, or the first data sent would go out
    // unfiltered.
    EXPECT_TRUE(
        CalledInOrder({"attribution setCustomerUserId mine", "attribution setSharingFilter all", "attribution start"}));
}

TEST_F(AttributionTest, TheProviderStartsOnceInAProcessAndNotAfterItsServiceHasEnded) {
    Configure(R"({"appsFlyer": {"customerUserIdSource": "DeveloperProvided"}})");
    StartAndSettle();
    const auto restartWithUserId = [] {
        Core::Deinitialize();
        Step(5);
        Core::Initialize();
        Attribution()->SetCustomUserId("mine");
        Wait(0.5);
    };
    // The id releases the start, but the service is ended at once. The steps that follow give the
    // pending start a chance to run, and it must not.
    const auto ended = Attribution();
    ended->SetCustomUserId("mine");
    Core::Deinitialize();
    Step(5);
    EXPECT_THAT(Calls("attribution start"), IsEmpty());

    restartWithUserId();
    restartWithUserId();
    // Two more rounds of the service in the same process give one start between them. The last
    // service still reports conversion data as received, although the provider was not started
    // again for it.
    EXPECT_EQ(Calls("attribution start").size(), 1u);
    EXPECT_EQ(Attribution()->ConversionDataStatus(), ConversionStatus::Received);
}

TEST_F(AttributionTest, ConversionDataThatCannotBeReadIsAFailure) {
    // A number is not a readable set of conversion data, so that part fails. The deep link is
    // handled on its own and survives.
    Answer(R"({"attribution": {"conversionData": 7, "deepLink": {"level": "mars"}}})");
    StartAndSettle();
    EXPECT_EQ(Attribution()->ConversionDataStatus(), ConversionStatus::Failed);
    EXPECT_FALSE(Attribution()->ConversionData());
    EXPECT_EQ(Velmora::ToString(*Attribution()->DeepLinkData()->Find("level")), "mars");
}

TEST_F(AttributionTest, SocialEventsWaitForTheSdkButPurchasesDoNot) {
    // No settling here: the events are logged while the social SDK is still starting.
    StartSdk();
    const auto social = Core::GetService<Velmora::Facebook::IFacebookService>();
    social->LogEvent("first");
    social->LogPurchase(1, "USD");
    social->LogLevelEvent(3);
    Wait(0.5);

    // The two events held back follow activateApp in the order they were logged. The purchase is
    // absent, so it was dropped and not queued.
    EXPECT_THAT(Calls("social "), ElementsAre("init", "setDataProcessingOptions []", "setAutoLogAppEventsEnabled True",
                                              "setAdvertiserTrackingEnabled True", "activateApp", "logAppEvent first",
                                              "logAppEvent fb_mobile_level_achieved fb_level=3"));
}

TEST_F(AttributionTest, AUserPropertyIsCutBetweenCharacters) {
    StartAndSettle();
    // 35 letters and é make 36 characters but 37 bytes in UTF-8. A cut at 36 bytes would leave
    // half of é; counting characters keeps it and drops the z.
    const std::string kept = std::string(35, 'a') + "é";
    Core::GetService<Velmora::Firebase::IFirebaseService>()->SetUserPropertyString("p", kept + "z");
    EXPECT_THAT(Calls("analytics setUserProperty p="), ElementsAre(kept));
}

}  // namespace
