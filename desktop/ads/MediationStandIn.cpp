/*
 * Answers the game's calls to the ad mediation and the ad partner without either SDK. The setters
 * just record their name and values as a line of text. Calls that owe an answer give it through
 * StandIn::AnswerLater, after the call itself has returned. CreateAd hands out the objects that do
 * the loading and showing, which live on their own from then on.
 */
#include "desktop/ads/MediationStandIn.h"

#include "desktop/ads/PlaceholderAd.h"
#include "desktop/ads/StandInAd.h"
#include "desktop/services/StandIn.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Node.h"

namespace desktop {
namespace {

template <class... Arguments>
void Record(std::string_view call, const Arguments&... arguments) {
    // The fold starts from the call's name and appends a space and a text for each argument, so
    // values a and b give "name a b". With no arguments the name stands alone.
    StandIn::Record((std::string(call) + ... + (" " + engine::ToText(arguments))));
}

}  // namespace

void MediationStandIn::SetAdapterLogging(bool enabled) {
    Record("mediation adapterLogging", enabled);
}

void MediationStandIn::SetMetadata(const std::string& key, const std::string& value) {
    Record("mediation metadata", key, value);
}

void MediationStandIn::SetChildDirected(bool isChildDirected) {
    Record("mediation childDirected", isChildDirected);
}

void MediationStandIn::SetDoNotSell(bool doNotSell) {
    Record("mediation doNotSell", doNotSell);
}

void MediationStandIn::SetGdprConsent(bool hasConsent) {
    Record("mediation gdprConsent", hasConsent);
}

void MediationStandIn::ClearAudienceNetworkLimits() {
    Record("mediation clearAudienceNetworkLimits");
}

// The app key has no part in this, so the parameter is unnamed and stays out of the record.
void MediationStandIn::Initialize(const std::string&, const std::string& userId) {
    Record("mediation initialize", userId);
    // Checked again when the answer runs, because the object may have gone in the meantime.
    StandIn::AnswerLater([self = engine::Ref(this)] {
        if (!self) return;
        // Read when the answer runs, not when Initialize is called. A start error replaces the
        // success report, so one call leads to one of the two.
        if (const std::string error = StandIn::Settings("mediation")["startError"].AsString(); !error.empty()) {
            return self->InitializationFailed(error);
        }
        self->Initialized(true);
    });
}

std::shared_ptr<MediationStandIn::MediationAd> MediationStandIn::CreateAd(AdFormat format, const std::string& adUnitId,
                                                                          double bidFloor) {
    // The ads must be owned by a shared pointer, since they take weak references to themselves for
    // delayed answers. Every format but Banner shares one class, which tells rewarded ads apart
    // when shown.
    if (format == AdFormat::Banner) return std::make_shared<StandInBanner>(format, adUnitId, bidFloor);
    return std::make_shared<StandInFullscreenAd>(format, adUnitId, bidFloor);
}

void MediationStandIn::SetSegment(const std::string& segmentName) {
    Record("mediation segment", segmentName);
}

void MediationStandIn::StartAdQuality(const std::string&, const std::string& userId) {
    Record("adQuality initialize", userId);
}

void MediationStandIn::ChangeAdQualityUserId(const std::string& userId) {
    Record("adQuality changeUserId", userId);
}

void MediationStandIn::LaunchTestSuite() {
    engine::Console::Log("The desktop's mediation has no test suite to launch.");
}

void MediationStandIn::ValidateIntegration() {
    engine::Console::Log("The desktop's mediation has no adapters to validate.");
}

void GoogleAdsStandIn::SetTestDevices(const std::vector<std::string>& deviceIds) {
    Record("googleAds testDevices", engine::Join(",", deviceIds));
}

void GoogleAdsStandIn::SetPersonalization(bool enabled) {
    Record("googleAds personalization", enabled);
}

void GoogleAdsStandIn::Initialize(Velmora::Action done) {
    Record("googleAds initialize");
    StandIn::AnswerLater(std::move(done));
}

void GoogleAdsStandIn::OpenAdInspector(std::function<void(const std::string&)> closed) {
    engine::Console::Log("The desktop has no ad inspector to open.");
    // The callback still runs, so a caller that waits for the inspector to close can go on.
    StandIn::AnswerLater([closed] { closed(""); });
}

void RegisterAdStandIns(engine::TypeRegistry& registry) {
    // The two placeholder components are registered as well, because the ad templates contain
    // them.
    registry.Add<MediationStandIn, GoogleAdsStandIn, PlaceholderAd, PlaceholderBanner>();
}

}  // namespace desktop
