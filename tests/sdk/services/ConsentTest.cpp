#include "engine/reflect/TypeBuilder.h"
#include "sdk/services/analytics/IFirebaseService.h"
#include "sdk/services/privacy/IConsentView.h"
#include "sdk/services/privacy/identifier/AndroidAdvertisingIdService.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"
#include "tests/sdk/services/ServicesTest.h"

using namespace Velmora::Privacy;
using testing::ElementsAre;
using testing::IsEmpty;

// Its first request throws.
class FlakyIdentifier : public GoogleAdvertisingId {
public:
    static void Describe(engine::TypeBuilder<FlakyIdentifier>& type) { type.Base<GoogleAdvertisingId>(); }
    void FetchAdvertisingIdInfo(std::shared_ptr<Listener> listener) override {
        // The count goes up before the throw, so the failed call is included. It is static, so a
        // test can read it without holding the service.
        if (++*count == 1) throw std::runtime_error("no bridge");
        // The reply comes after this call has returned, which leaves a span in which a second
        // caller can meet a pending request.
        desktop::StandIn::AnswerLater([listener] { listener->AdvertisingIdInfoReceived(true, "id", ""); });
    }
    static inline engine::Static<int> count;
};

namespace {

using ConsentTest = ServicesTest;

TEST_F(ConsentTest, ViewsRunInOrderAndAttributionStartsEvenAfterARefusal) {
    Answer(R"({"consent": {"answer": "refuse"}})");
    StartAndSettle();

    // Location comes first because the legal view is set up from it, and the identifier is fetched
    // after that view. Attribution starts last, with its additional data already set.
    EXPECT_TRUE(CalledInOrder(
        {"consent checkCountryAndRegion", "consent reinitialize globaris-general", "consent showFirstLayerIfNeeded",
         "identifier fetch", "attribution setAdditionalData ads=8.0.0 IS af=6.1.0 cp=3.4.1 pt", "attribution start"}));
    // A refusal is an answer, so the question counts as asked.
    EXPECT_TRUE(Consent()->DidAskForConsent(ConsentType::All));
    EXPECT_EQ(Consent()->GetConsents(ConsentType::Legal).size(), 5u);
    EXPECT_EQ(Consent()->GetConsentStatus("9dchbL797"), ConsentStatus::Denied);
    // Results are stored under single kinds, so a lookup by the combined value finds nothing.
    EXPECT_THAT(Consent()->GetConsents(ConsentType::All), IsEmpty());
    EXPECT_THAT(Calls("analytics setConsent "), ElementsAre("False"));
    EXPECT_THAT(Calls("social setAutoLogAppEventsEnabled "), ElementsAre("False"));
    // Refusing the legal view does not set the sharing filter; the age cases below show a denied
    // age doing so.
    EXPECT_THAT(Calls("attribution setSharingFilter"), IsEmpty());
}

// The place decides whether an age is asked for and which one: 18 in Brazil, 13 in Texas, none in
// California. In California the "Denied" signal therefore has no effect and the status is Granted.
// An unknown signal in Texas is also granted, while "Declined" in Brazil is denied and carries an
// extra flag. The lower-case "br" must work like "BR".
TEST_F(ConsentTest, AgeFollowsThePlaceAndTheSignal) {
    const struct {
        std::string country, region, signal;
        ConsentStatus status;
        ConsentContextFlags flags;
        std::vector<std::string> askedAges;
    } cases[] = {
        {"br", "BRSP", "Declined", ConsentStatus::Denied, ConsentContextFlags::NoStrictAgeSignal, {"18"}},
        {"BR", "", "Denied", ConsentStatus::Denied, {}, {"18"}},
        {"US", "USTX", "Unknown", ConsentStatus::Granted, {}, {"13"}},
        {"US", "USCA", "Denied", ConsentStatus::Granted, {}, {}},
    };
    for (const auto& [country, region, signal, status, flags, askedAges] : cases) {
        SCOPED_TRACE(country + " " + signal);
        RestartProcess();
        Answer(R"({"location": {"country": ")" + country + R"(", "region": ")" + region +
               R"("}, "ageSignal": {"status": ")" + signal + "\"}}");
        StartAndSettle();

        EXPECT_EQ(Consent()->FirstConsent(ConsentType::AgeCompliance),
                  Velmora::Privacy::Consent(ConsentType::AgeCompliance, status, flags));
        // The identifier takes over the status of the age check, and after a denial it is not even
        // requested.
        EXPECT_EQ(Consent()->FirstConsent(ConsentType::AdvertisingIdentifier).Status, status);
        EXPECT_EQ(Calls("age getAgeSignal "), askedAges);
        // One analytics event goes with an age check, so a place without a check must log none.
        EXPECT_EQ(Calls("analytics logEvent age_compliance_").size(), askedAges.size());
        if (status == ConsentStatus::Denied) {
            EXPECT_TRUE(CalledInOrder({"attribution setSharingFilter all", "attribution start"}));
            EXPECT_THAT(Calls("identifier"), IsEmpty());
        }
    }
}

TEST_F(ConsentTest, APatchedRegulationIsTidiedAndARegionGoesBeforeItsCountry) {
    // The country code is written in lower case with spaces around it, while the location says US
    // with region USTX. The age asked must still be 13, as for Texas above.
    Configure(R"({"UserAgeRangeConfigNode": {"usePredefinedSetup": false, "regulations": [{"countryCode": " us "}]}})");
    Answer(R"({"location": {"country": "US", "region": "USTX"}})");
    StartAndSettle();
    EXPECT_THAT(Calls("age getAgeSignal "), ElementsAre("13"));
}

TEST_F(ConsentTest, NothingWaitsForEverOnALegalViewThatFailsOrSaysNothing) {
    // These two settings form a chain: the start waits for the fetch, and the fetch waits for
    // consent. A legal view that did not come to an end would therefore block the whole start.
    Configure(
        R"({"core_firebaseRemoteConfig": {"delayFetchUntilConsent": true}, "servicesFacade": {"waitForRemoteConfig": true}})");
    for (const std::string answer : {"fail", "nothing"}) {
        SCOPED_TRACE(answer);
        RestartProcess();
        Answer(R"({"consent": {"answer": ")" + answer + "\"}}");
        StartAndSettle();

        EXPECT_TRUE(Attribution()->IsAttributionProviderStarted());
        // In both cases consent is passed on as not given, and that releases the fetch.
        EXPECT_TRUE(CalledInOrder({"consent showFirstLayerIfNeeded", "analytics setConsent False", "remote fetch"}));
        EXPECT_TRUE(Core::GetService<Velmora::Firebase::IFirebaseRemoteConfigService>()->IsRemoteConfigLoaded());
    }
}

TEST_F(ConsentTest, AFailedLocationIsReportedAndNotLookedUpAgain) {
    Answer(R"({"location": {"error": "offline"}})");
    StartAndSettle();
    // Asks for two kinds at once. The age part fails with the location error, while the legal part
    // still returns its five consents, so an error is kept per kind and does not spoil the others.
    const ConsentViewResult result =
        Await(Consent()->AskForConsentAsync(ConsentType::AgeCompliance | ConsentType::Legal));

    EXPECT_EQ(result.ConsentErrors, (ConsentViewResult::Errors{{ConsentType::AgeCompliance, "offline"}}));
    EXPECT_EQ(result.Consents->size(), 5u);
    // The start has already tried the location, so this second request reuses the failure.
    EXPECT_EQ(Calls("consent checkCountryAndRegion").size(), 1u);
    EXPECT_THAT(Calls("consent reinitialize"), IsEmpty());
}

TEST_F(ConsentTest, AKindWithoutAViewIsRefused) {
    // The entries patch the default views by position. The empty object leaves the first as it is,
    // while an unknown name and an empty name take away the other two, leaving age compliance as
    // the one supported kind.
    Configure(
        R"({"consent": {"consentTypeViewConfigurations": [{}, {"consentViewTypeName": "Missing"}, {"consentViewTypeName": ""}]}})");
    StartAndSettle();

    EXPECT_EQ(Await(Consent()->AskForConsentAsync(ConsentType::All)).Error,
              "Unable to ask for consent. Unsupported consent type.");
    // The message names just the kinds that have no view, although all of them were requested.
    EXPECT_TRUE(WasLogged("of type 'Legal, AdvertisingIdentifier'. Supported consent types are 'AgeCompliance'"));
    EXPECT_NE(Await(Consent()->OpenConsentManagementAsync()).Error, "");
    EXPECT_EQ(Consent()->FirstConsent(ConsentType::AdvertisingIdentifier).Status, ConsentStatus::Unavailable);
    // Without a legal view there is no consent result to start on, so attribution stays stopped.
    EXPECT_FALSE(Attribution()->IsAttributionProviderStarted());
}

// Registered ahead of the stand-in, so that it is the one found.
struct FlakyFirst : SdkTest {
    FlakyFirst() { Register<FlakyIdentifier>(); }
};
using FlakyBridgeTest = WithServices<FlakyFirst>;

TEST_F(FlakyBridgeTest, ABridgeThatThrowsLeavesNoRequestPending) {
    StartAndSettle();
    // The throw during the start leaves the identifier unasked, so it can be requested again, and
    // the legal consent is not affected.
    EXPECT_FALSE(Consent()->DidAskForConsent(ConsentType::AdvertisingIdentifier));
    EXPECT_TRUE(Consent()->DidAskForConsent(ConsentType::Legal));

    const auto identifier = Core::GetService<IAdvertisingIdService>();
    // The second call arrives while the first is pending and joins it. That is why the first
    // result can be read without waiting for it, and why the count is 2: the call that threw and
    // one shared call.
    const auto first = identifier->GetAdvertisingIdInfoAsync();
    EXPECT_EQ(Await(identifier->GetAdvertisingIdInfoAsync()).ConsentStatus, ConsentStatus::Denied);
    EXPECT_EQ(first.Result().Id, "id");
    EXPECT_EQ(*FlakyIdentifier::count, 2);
}

}  // namespace
