#pragma once

#include "desktop/Automation.h"
#include "desktop/services/RegisterStandIns.h"
#include "desktop/services/StandIn.h"
#include "sdk/revenue/RegisterTypes.h"
#include "sdk/services/RegisterTypes.h"
#include "sdk/services/attribution/IAttributionService.h"
#include "sdk/services/privacy/IConsentService.h"
#include "tests/sdk/SdkTest.h"

// A fixture with the SDK's services over the desktop's stand-ins. The consent screen is accepted unless a test says
// otherwise.
template <class Fixture>
class WithServices : public Fixture {
protected:
    WithServices() {
        // The base is a template parameter, so its members are found only through this->.
        this->Register([](engine::TypeRegistry& registry) {
            Velmora::RegisterServiceTypes(registry);
            Velmora::RegisterRevenueTypes(registry);
            desktop::RegisterServiceStandIns(registry);
            desktop::Automation::consent = desktop::ConsentAnswer::Accept;
        });
    }

    static void Answer(std::string_view settings) { desktop::StandIn::OverrideSettings(settings); }
    static void SetRemoteValues(const std::string& members) {
        // The text lands inside the braces of the values object, so pass bare pairs such as "KEY":
        // "1".
        Answer(R"({"remoteConfig": {"values": {)" + members + "}}}");
    }

    // Starts the SDK, and lets every stand-in answer.
    void StartAndSettle() {
        this->StartSdk();
        this->Wait(0.5);
    }

    static auto Consent() { return Core::GetService<Velmora::Privacy::IConsentService>(); }
    static auto Attribution() { return Core::GetService<Velmora::Attribution::IAttributionService>(); }

    // What follows the prefix in each recorded call that has it.
    static std::vector<std::string> Calls(std::string_view prefix = {}) {
        std::vector<std::string> rests;
        for (const std::string& call : desktop::StandIn::Calls()) {
            // The default empty prefix matches each call and returns it whole.
            if (call.starts_with(prefix)) rests.push_back(call.substr(prefix.size()));
        }
        return rests;
    }

    static testing::AssertionResult CalledInOrder(std::initializer_list<std::string_view> prefixes) {
        const auto& calls = desktop::StandIn::Calls();
        auto previous = calls.begin();
        for (std::string_view prefix : prefixes) {
            const auto first = std::ranges::find_if(calls, [&](const auto& call) { return call.starts_with(prefix); });
            // The search starts from the first call each time, so for calls a, b, a the order {b,
            // a} fails. Equal positions pass, so two prefixes may match one call.
            if (first == calls.end() || first < previous) {
                return testing::AssertionFailure() << prefix << " is out of place in " << testing::PrintToString(calls);
            }
            previous = first;
        }
        return testing::AssertionSuccess();
    }
};

using ServicesTest = WithServices<SdkTest>;
