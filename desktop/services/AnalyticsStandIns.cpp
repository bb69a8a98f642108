/*
 * Answers the SDK's analytics and crash-reporting calls locally by passing them to StandIn as
 * records. The analytics half keeps no state, and its one question, the app instance id, is
 * answered later through the listener. The crash half remembers custom keys and whether collection
 * is on, because ReportException uses both when it appends to crashes.log.
 */
#include "desktop/services/AnalyticsStandIns.h"

#include "desktop/services/StandIn.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Guard.h"
#include "engine/os/Device.h"
#include "engine/os/Files.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/testerui/CrashTest.h"

using namespace engine;

namespace desktop {

void AnalyticsStandIn::Describe(TypeBuilder<AnalyticsStandIn>& type) {
    type.Base<Analytics>();
}

void AnalyticsStandIn::GetAppInstanceId(std::shared_ptr<Listener> listener) {
    // The lambda shares ownership of the listener, which keeps it alive until the answer is given.
    StandIn::AnswerLater([listener] { listener->AppInstanceIdReceived(Device::UniqueId()); });
}

void AnalyticsStandIn::LogEvent(const std::string& name, const Velmora::EventParameters& parameters) {
    StandIn::RecordEvent("analytics logEvent", name, StandIn::Describe(parameters));
}

// Consent is recorded but not applied: LogEvent records events in the same way whatever was set
// here.
void AnalyticsStandIn::SetConsent(bool hasConsent) {
    StandIn::Record(Concat("analytics setConsent ", hasConsent));
}

void AnalyticsStandIn::SetUserId(const std::string& id) {
    StandIn::Record("analytics setUserId " + id);
}

void AnalyticsStandIn::SetUserProperty(const std::string& name, const std::optional<std::string>& value) {
    // A property without a value is recorded by its name alone, while an empty value still leaves
    // "=" behind, as in "level" and "level=".
    StandIn::Record("analytics setUserProperty " + name + (value ? "=" + *value : ""));
}

void AnalyticsStandIn::SetSessionTimeoutDuration(std::int64_t milliseconds) {
    StandIn::Record(Concat("analytics setSessionTimeoutDuration ", milliseconds));
}

void CrashReporterStandIn::Describe(TypeBuilder<CrashReporterStandIn>& type) {
    type.Base<FCrashlytics>();
}

CrashReporterStandIn::CrashReporterStandIn() {
    // Messages raised through the crash test take the same path as reported exceptions, including
    // the file.
    Velmora::TesterGUI::CrashTest::Uncaught->Add(this, &CrashReporterStandIn::ReportException);
}

void CrashReporterStandIn::SetCustomKey(const std::string& key, const CustomValue& value) {
    // A key that is set again replaces its former text. Keys are kept even while collection is
    // off, and appear in reports written later.
    customKeys_[key] = std::visit([](const auto& held) { return ToText(held); }, value);
    StandIn::Record("crashes setCustomKey " + key + "=" + customKeys_[key]);
}

void CrashReporterStandIn::LogMessage(const std::string& message) {
    StandIn::Record("crashes logMessage " + message);
}

void CrashReporterStandIn::SetUserId(const std::string& identifier) {
    StandIn::Record("crashes setUserId " + identifier);
}

void CrashReporterStandIn::ReportException(const std::string& message) {
    StandIn::Record("crashes reportException " + message);
    // The record above is made in either case, but the file is written only after collection was
    // switched on, since collects_ starts as false.
    if (!collects_) return;
    Guard("the crash report", [&] {
        Files::Append(Paths::Data() / "crashes.log",
                      Concat(Clock::Now(), " ", message, StandIn::Describe(customKeys_), "\n"));
    });
}

void CrashReporterStandIn::SetCrashlyticsCollectionEnabled(bool enabled) {
    collects_ = enabled;
    StandIn::Record(Concat("crashes setCrashlyticsCollectionEnabled ", enabled));
}

}  // namespace desktop
