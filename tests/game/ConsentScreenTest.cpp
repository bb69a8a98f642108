/*
 * Answers the consent screen inside the running game, at the first start, later through the
 * settings, and in four popup layouts. What each SDK was told is read from the calls that StandIn
 * records, while the time scale shows whether the game is held still.
 */
#include "desktop/services/StandIn.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/services/privacy/IConsentService.h"
#include "sdk/services/privacy/legal/UsercentricsConfigNode.h"
#include "tests/game/GameTest.h"

using desktop::StandIn;
using testing::Contains;
using testing::Not;

namespace {

class ConsentScreenTest : public GameTest {
protected:
    ConsentScreenTest() {
        // Has to be set before the first action, which starts the game.
        options.consent = desktop::ConsentAnswer::Ask;
        SkipTutorial();
    }
};

TEST_F(ConsentScreenTest, TheFirstStartWaitsForAnAnswerThatCanBeWithdrawnForGood) {
    Wait(5);
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_THAT(StandIn::Calls(), Not(Contains("attribution start")));
    Tap("Accept all");
    WaitFor("Hud/Sun");
    // Granting has to reach the attribution, analytics and crash services, and none of the
    // attribution may start sooner.
    EXPECT_THAT(StandIn::Calls(), testing::IsSupersetOf({"attribution start", "analytics setConsent True",
                                                         "crashes setCrashlyticsCollectionEnabled True"}));

    const auto withdrawn =
        testing::IsSupersetOf({"analytics setConsent False", "crashes setCrashlyticsCollectionEnabled False"});
    Call("UIManager.OpenSettingsScreen()");
    WaitFor("Links/Consent");
    Tap("Links/Consent");
    WaitFor("Analytics/Toggle");
    Tap("Analytics/Toggle");
    Tap("Save my choices");
    Wait(0.1);
    EXPECT_THAT(StandIn::Calls(), withdrawn);
    EXPECT_EQ(engine::Time::Scale(), 1);

    // With the preferences gone, the answer has to come from elsewhere: the restarted game neither
    // asks again nor forgets the withdrawal.
    engine::Prefs::DeleteAll();
    Restart();
    Wait(1);
    EXPECT_FALSE(Shows("Your privacy"));
    EXPECT_THAT(StandIn::Calls(), withdrawn);
    // The one toggle that was flipped covers analytics and crashes, so the social service keeps
    // its consent.
    EXPECT_THAT(StandIn::Calls(), Contains("social setAutoLogAppEventsEnabled True"));
}

TEST_F(ConsentScreenTest, EveryLayoutCanBeAnswered) {
    using namespace Velmora::Privacy;
    using enum Usercentrics::Configuration::UsercentricsPopupLayout;
    WaitFor("Refuse all");
    Tap("Refuse all");
    WaitFor("Hud/Sun");
    const auto node = Usercentrics::Configuration::UsercentricsConfigNode::Current();
    // The question was answered above, so the popup is forced to come up again for each layout.
    node->forcePopupDisplay = true;
    for (const auto layout : {Sheet, BottomPopup, CenterPopup, Fullscreen}) {
        node->popupLayout = layout;
        // The request stays open while the taps below answer it, so its result is read last.
        const auto ask = Core::GetService<IConsentService>()->AskForConsentAsync(ConsentType::Legal);
        Wait(0.5);
        Tap("Let me choose");
        Tap("Accept all");
        Wait(0.1);
        EXPECT_EQ(ask.Result().Consents->front().Status, ConsentStatus::Granted);
    }
}

}  // namespace
