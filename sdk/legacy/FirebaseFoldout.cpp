/*
 * Fills a tester panel with two buttons whose handlers run when pressed. One sends an event and
 * then shows sample code for it as labels; the other starts a fetch whose callbacks write to the
 * console. Both handlers hold the factory by reference, so it has to outlive the buttons.
 */
#include "sdk/legacy/FirebaseFoldout.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/testerui/IElementFactory.h"
#include "sdk/services/panels/ServiceFoldouts.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"

namespace Velmora::TesterGUI::Sorvik {
namespace {

using engine::Console;

void SendTestEvent(IElementFactory& factory) {
    const bool exists = Firebase::FirebaseSDKFoldout::SendTestEvent();
    // The labels are text to read, and nothing in them is run. They are added whatever the call
    // returned.
    factory.AddLabel(
        engine::Format("  var service = Core.GetService<IFirebaseService>(); return exists ? {0}", exists));
    factory.AddLabel(R"(  var parameters = {"keyA": 1.0, "keyB": "val2", "keyC": 15};)");
    factory.AddLabel(R"(  service.LogEvent("testEvent", parameters);)");
}

void FetchIntoConsole(IElementFactory& factory) {
    const auto remote = Core::GetService<Firebase::IFirebaseRemoteConfigService>();
    if (!remote) return Log::Info("No FirebaseRemoteConfig");
    // The outcome comes through one of the two callbacks, while the LogResult below tells only
    // that the call was made. The callbacks capture nothing, so they do not depend on the panel.
    remote->FetchRemoteConfig(
        [](const Firebase::RemoteValues& values) {
            Console::Log("[FirebaseTester]: Config Received :\n");
            for (const auto& [key, value] : *values) Console::Log("Firebase: " + key + "=" + value);
        },
        [] { Console::Log("[FirebaseTester]: Fetch failed"); });
    factory.LogResult("Core.GetService<IFirebaseRemoteConfigService>().FetchRemoteConfig(); called");
}

}  // namespace

void FirebaseFoldout::FillContent(IElementFactory& factory) {
    factory.AddButton("Test Event", [&factory] { SendTestEvent(factory); });
    factory.AddButton("Fetch Remote Config", [&factory] { FetchIntoConsole(factory); });
}

}  // namespace Velmora::TesterGUI::Sorvik
