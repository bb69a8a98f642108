/*
 * Reads one boolean from Firebase Remote Config and turns it into a RemoteFlagState: true gives
 * Enabled, false gives Disabled. The coroutine looks for the service, races the fetch against a
 * timeout, finds the key and parses its text. didCheck_ and remoteValue_ carry the outcome to
 * later calls; a timeout or an absent key leaves didCheck_ false, so the next call fetches again.
 */
#include "sdk/tester/configuration/FirebaseRemoteEnableCheck.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/diagnostics/TimeTracker.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"

using engine::Format;

namespace Velmora::TesterGUI {

engine::Task<RemoteFlagState> FirebaseRemoteEnableCheck::CheckIfRemoteDisabled() {
    if (didCheck_) co_return remoteValue_;
    const Utility::TimeTracker tracker;
    // The reason is itself a format text: {0} is the log prefix, {1} the subject and {2} the time
    // so far.
    const auto giveUp = [&tracker](std::string_view reason, std::string_view subject) {
        Log::Info(Format(reason, PreLog, subject, tracker));
        Log::Info(
            Format("{0} Returning Unspecified - key not present, failed to parse, or timeout happened (after {1}).",
                   PreLog, tracker));
        return RemoteFlagState::Unspecified;
    };

    if (!Core::GetService<Firebase::IFirebaseRemoteConfigService>()) {
        Log::Info(Format("{0} Aborting check for '{1}' no Firebase Service was found", PreLog, FirebaseKey));
        didCheck_ = true;
        co_return remoteValue_;
    }
    const auto fetch = Core::GetService<Firebase::IFirebaseRemoteConfigService>()->FetchRemoteConfigAsync();
    // WhenAny yields the index of the task that ended first: 0 is the fetch, 1 the delay of 3500
    // ms.
    if (co_await engine::WhenAny(fetch, engine::Delay(std::chrono::milliseconds(FirebaseTimeoutMs))) != 0) {
        co_return giveUp("{0} Timeout fetching remote configuration : '{1}' in fetched remote config (after {2}).",
                         FirebaseKey);
    }
    const std::optional<std::string> text = Firebase::FindRemoteValue(fetch.Result(), FirebaseKey);
    if (!text) {
        co_return giveUp("{0} Failed to find key : '{1}' in fetched remote config (after {2}).", FirebaseKey);
    }

    // Set before parsing, so a text that is no boolean is final too: later calls return the
    // untouched Unspecified.
    didCheck_ = true;
    const std::optional<bool> enabled = engine::TryParseBool(*text);
    if (!enabled) co_return giveUp("{0} Failed parsing {1} to bool (after {2}).", *text);
    Log::Info(Format("{0} Found key responsible for disabling Tester GUI : '{1}' value =  {2} (after {3}).", PreLog,
                     FirebaseKey, *enabled, tracker));
    co_return remoteValue_ = *enabled ? RemoteFlagState::Enabled : RemoteFlagState::Disabled;
}

}  // namespace Velmora::TesterGUI
