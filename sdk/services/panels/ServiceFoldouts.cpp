/*
 * Fills the small tester panels for the consent popup layout, analytics, crash reporting, Facebook
 * and the application's metadata. Each panel looks up what it needs when it is filled or when a
 * button is pressed, and keeps no state of its own. A missing service leaves out the panel's
 * content, shows a note or turns the action into nothing, depending on the panel.
 */
#include "sdk/services/panels/ServiceFoldouts.h"

#include <algorithm>

#include "engine/os/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/metadata/ApplicationMetadataConfigNode.h"
#include "sdk/foundation/metadata/IApplicationMetadataService.h"
#include "sdk/foundation/testerui/CrashTest.h"
#include "sdk/foundation/testerui/IElementFactory.h"
#include "sdk/services/analytics/IFirebaseService.h"
#include "sdk/services/privacy/legal/UsercentricsConfigNode.h"
#include "sdk/services/social/IFacebookService.h"

namespace Velmora {

using TesterGUI::IElementFactory;

namespace Privacy::Usercentrics {
namespace {

using Configuration::UsercentricsConfigNode;
using Configuration::UsercentricsPopupLayout;

// In the order of their numbers.
TesterGUI::Choices LayoutNames() {
    return {"Default", "Sheet", "BottomPopup", "CenterPopup", "Fullscreen"};
}

}  // namespace

void UsercentricsFoldout::FillContent(IElementFactory& factory) {
    // The text of the current value selects the entry in the dropdown, so the names in LayoutNames
    // have to match the texts of the enum.
    const std::string current = engine::Value::Of(UsercentricsConfigNode::Current()->popupLayout).ToText();
    factory.AddDropdownField("Popup layout", &ChangeLayout, LayoutNames(), current);
}

void UsercentricsFoldout::ChangeLayout(const std::string& name) {
    const TesterGUI::Choices names = LayoutNames();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return;
    const auto node = UsercentricsConfigNode::Current();
    node->forcePopupDisplay = true;
    // The position in the list becomes the enum value: "BottomPopup" is at index 2 and is stored
    // as 2. A new layout must therefore take the same place in both. An unknown name has already
    // returned, with the node unchanged.
    node->popupLayout = static_cast<UsercentricsPopupLayout>(found - names.begin());
}

}  // namespace Privacy::Usercentrics

namespace Firebase {

void FirebaseSDKFoldout::FillContent(IElementFactory& factory) {
    factory.AddButton("Test Event", [] {
        Log::Info("FirebaseSDKFoldout :: Test Event");
        SendTestEvent();
    });
}

bool FirebaseSDKFoldout::SendTestEvent() {
    const auto analytics = Core::GetService<IFirebaseService>();
    // The three parameters are a float, a string and an integer, so one event tries each of these
    // kinds. The button ignores the returned flag, which is there for other callers.
    if (analytics) analytics->LogEvent("testEvent", {{"keyA", 1.f}, {"keyB", "val2"}, {"keyC", 15}});
    return analytics != nullptr;
}

void FirebaseCrashlyticsFoldout::FillContent(IElementFactory& factory) {
    factory.AddButton("Crash", [] {
        // Logged before the crash, since nothing after the next call can be relied on to run.
        Log::Info("FirebaseCrashlyticsFoldout :: CrashTest");
        TesterGUI::CrashTest::Run("This is a test crash, ignore.");
    });
}

}  // namespace Firebase

namespace Facebook {

void FacebookFoldout::FillContent(IElementFactory& factory) {
    // The button handlers capture this pointer, so they use the service found when the panel was
    // filled. Without one the panel stays empty.
    const auto social = Core::GetService<IFacebookService>();
    if (!social) return;
    factory.AddSubFactory("Initialize").AddButton("Initialize", [social] { social->InitializeSdk(); });

    auto& login = factory.AddSubFactory("Login");
    login.AddButton("Is Login In", [social] { Log::InfoFormat("FACEBOOK LOGGED IN? :: {0}", social->IsLoggedIn()); });
    login.AddButton("Login", [social] {
        // The outcome arrives in this callback, not as a return value. The result is passed by
        // reference and is used only while the callback runs.
        social->FacebookLogin({}, [](ILoginResult& result) {
            Log::InfoFormat("FACEBOOK LOGGED IN? :: {0} whole result {1}", result.IsLoggedIn, result);
        });
    });
    login.AddButton("Logout", [social] { social->FacebookLogout(); });

    factory.AddSubFactory("Events").AddButton("Send test event", [social] { social->LogEvent("Test event"); });
}

}  // namespace Facebook

namespace Metadata {

void ApplicationMetadataFoldout::FillContent(IElementFactory& factory) {
    factory.AddCopiableValue("App identifier", engine::AppInfo::kIdentifier);
    if (const auto metadata = Core::GetService<IApplicationMetadataService>()) {
        factory.AddCopiableValue("StoreApplicationIdentifier", metadata->StoreApplicationIdentifier());
    } else {
        factory.AddLabel("StoreApplicationIdentifier: No metadata service or value not set");
    }
    // Read from the config, not from the metadata service, so this value is shown even when the
    // service is missing and the note above appears.
    const auto node =
        Core::Config()->GetConfigNode<ApplicationMetadataConfigNode>(ApplicationMetadataConfigNode::ConfigKey);
    factory.AddCopiableValue("AppStore Id (meta)", node->appStoreId);
}

}  // namespace Metadata

}  // namespace Velmora
