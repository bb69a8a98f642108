#pragma once

#include "desktop/Automation.h"
#include "desktop/ads/MediationStandIn.h"
#include "desktop/services/RegisterStandIns.h"
#include "desktop/services/StandIn.h"
#include "engine/core/Time.h"
#include "sdk/advertising/IAdvertisementsService.h"
#include "sdk/advertising/RegisterTypes.h"
#include "sdk/revenue/RegisterTypes.h"
#include "sdk/services/RegisterTypes.h"
#include "tests/sdk/SdkTest.h"

namespace ads = Velmora::Advertisements;

// A provider that does as the test says. A show stays on screen until End.
template <class T, class Result>
class FakeProvider : public ads::StateEventBase, public ads::IAdUnitProvider<T> {
public:
    enum class Answer { Fill, Fail, Never, Throw };

    static void Describe(engine::TypeBuilder<FakeProvider>& type) { type.template Base<ads::IAdUnitProvider<T>>(); }

    void Initialize() override {}
    void Deinitialize() override {}
    bool IsReady() const override { return isReady; }
    double ExpectedRevenue() const override { return revenue; }
    ads::ResultPtr CurrentResult() override { return result; }

    void Prepare(const std::string&) override {
        // The time is noted before the answer, so a prepare that throws counts too. Throw leaves
        // the state untouched, Never stops at Preparing, and Fill or Fail settles within this same
        // call.
        prepareTimes.push_back(engine::Time::Real());
        if (answer == Answer::Throw) throw std::runtime_error("The network is down.");
        SetState(ads::AdState::Preparing);
        if (answer != Answer::Never) Settle(answer == Answer::Fill);
    }
    void Settle(bool fills) {
        // Readiness changes ahead of the state, so code that reacts to the state finds the two in
        // agreement.
        isReady = fills;
        SetState(fills ? ads::AdState::Ready : ads::AdState::PrepareFailed);
    }

    void Show(const std::string& placement) override {
        // A show leaves isReady alone, so a provider that has filled once can be shown again
        // without a new fill.
        result = std::make_shared<Result>(placement);
        SetState(ads::AdState::Showing);
    }
    void End(bool succeeds = true) {
        // Needs an earlier Show, which creates the result. Success is written first so that
        // whoever hears of the final state can read it.
        result->WasSuccess = succeeds;
        SetState(succeeds ? ads::AdState::Finished : ads::AdState::ShowFailed);
    }

    Answer answer = Answer::Never;
    bool isReady = false;
    double revenue = 0;
    std::vector<double> prepareTimes;
    std::shared_ptr<Result> result;
};

using FakeRewarded = FakeProvider<ads::IRewardedAdResult, ads::RewardedAdResult>;
using Answer = FakeRewarded::Answer;

// The shipped SDK up to advertising, on the desktop's stand-ins, with consent given.
class AdsTest : public SdkTest {
protected:
    AdsTest() {
        Register(Velmora::RegisterServiceTypes);
        Register(Velmora::RegisterAdvertisingTypes);
        Register(Velmora::RegisterRevenueTypes);
        Register(desktop::RegisterServiceStandIns);
        Register(desktop::RegisterAdStandIns);
        desktop::Automation::consent = desktop::ConsentAnswer::Accept;
    }

    // Leaves the units only the providers that the test has registered.
    void StartWithoutMediation() {
        Configure(R"({"AdvertisementsConfigNode": {"mediationProviderSource": "None"}})");
        StartSdk();
    }

    static auto Service() { return Core::GetService<ads::IAdvertisementsService>(); }
    static auto Rewarded() { return Service()->GetRewardedController(); }
    static auto Banner() { return Service()->GetBannerController(); }

    template <class Provider>
    static Provider& ProviderOf(const std::shared_ptr<ads::IAdUnitControllerBase>& unit, std::size_t index = 0) {
        // An index out of range or a provider of another type throws here, so a wrong setup ends
        // the test at once.
        return dynamic_cast<Provider&>(*unit->Providers().at(index));
    }

    // The rest of each call to a stand-in that begins like this.
    static std::vector<std::string> Calls(std::string_view start) {
        std::vector<std::string> rests;
        for (const std::string& call : desktop::StandIn::Calls()) {
            // With the start "mediation load rewarded-b floor=", a call ending in "floor=2.4"
            // yields "2.4". The order of the calls is kept.
            if (call.starts_with(start)) rests.push_back(call.substr(start.size()));
        }
        return rests;
    }
};
