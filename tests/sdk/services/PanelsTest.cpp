/*
 * Works the tester's service panels as a user would, by tapping labels in sequence, and reads the
 * outcome from the clipboard, the visible texts or the listener counts. The SDK has to settle
 * before the tester is opened, so that the panels show finished state. A panel is tied to live
 * services while it is open and has to let go of them on closing.
 */
#include "engine/os/Clipboard.h"
#include "sdk/services/configurator/WebConfiguratorService.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"
#include "tests/sdk/services/ServicesTest.h"
#include "tests/sdk/tester/TesterTest.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

using ServicePanelsTest = WithServices<TesterTest>;

TEST_F(ServicePanelsTest, TheConsentListIsCopiedWithItsUnnamedIds) {
    Answer(R"({"consent": {"services": [{"id": "zz"}, {"id": "ocv9HNX_g"}]}})");
    StartAndSettle();
    Open();
    Tap({"Consent", "Open / refresh consents list", "Copy Legal list"});
    // An id without a known name is shown as NOT PROVIDED in the list and repeated in a closing
    // section.
    EXPECT_THAT(engine::Clipboard::Text(),
                testing::EndsWith("\nSocial events (ocv9HNX_g) => Granted (contextFlags: None)\n"
                                  "NOT PROVIDED (zz) => Granted (contextFlags: None)\n\n"
                                  "NOT PROVIDED ids:\n- zz\n"));
}

TEST_F(ServicePanelsTest, TheEventLogFollowsItsTrackerAndKeepsTwenty) {
    StartAndSettle();
    Open();
    Tap({"Business Logic"});
    for (int fill = 0; fill < 21; ++fill) Tap({"Track Dummy Ad Fill"});
    // The 21 taps leave 22 entries, one more than the dummy fills. With twenty kept, two are
    // reported as removed.
    Tap({"Basic Analytics Tracking Event Log (22)"});
    Document().Reveal("(2 earlier entries removed)");
    EXPECT_THAT(Texts(), Contains("(2 earlier entries removed)"));
}

TEST_F(ServicePanelsTest, AClosedPanelHearsNothingMore) {
    StartAndSettle();
    const auto remote = Core::GetService<Velmora::Firebase::IFirebaseRemoteConfigService>();
    const auto configurator = Core::GetService<Velmora::WebConfigurator::WebConfiguratorService>();
    // Sums the listeners of three events, one for each panel opened below, so a panel that fails
    // to subscribe or unsubscribe changes the total.
    const auto listeners = [&] {
        return remote->RemoteConfigUpdated.Count() + configurator->ConfigDiffApplied.Count() +
               Consent()->ConsentStatusChanged.Count();
    };
    const int before = listeners();
    Open();
    Tap({"Web Configurator", "Consent", "Firebase Remote Config", "Fetch Remote Config"});
    EXPECT_EQ(listeners(), before + 3);
    EXPECT_THAT(Texts(), Contains(HasSubstr("Remote Values (")));

    PressEscape();
    EXPECT_EQ(listeners(), before);
}

}  // namespace
