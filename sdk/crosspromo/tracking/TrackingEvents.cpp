/*
 * Completes tracking addresses just before they are sent. ProcessUrls() fills in macros such as
 * {CAMPAIGN_ID} from the ad, the device and the app, then appends parameters that name the ad's
 * video. Those parameters are fixed at construction, while the macro values are gathered anew for
 * each address that has a query. The Android class adds the advertising identifier, subject to
 * consent, and the system version.
 */
#include "sdk/crosspromo/tracking/TrackingEvents.h"

#include "engine/core/Strings.h"
#include "engine/os/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/metadata/IApplicationMetadataService.h"
#include "sdk/foundation/metadata/SystemLocaleProvider.h"
#include "sdk/services/privacy/IConsentService.h"

namespace Velmora::CrossPromo {
namespace {

// The service remembers the identifier for good, but the player may have changed their mind since.
std::string PermittedAdvertisingId() {
    using namespace Privacy;
    const auto service = Core::GetService<CrossPromoService>();
    const auto consent = Core::GetService<IConsentService>();
    // Without a consent service the identifier counts as permitted; with one, nothing but Granted
    // will do.
    const bool isPermitted =
        !consent || consent->FirstConsent(ConsentType::AdvertisingIdentifier).Status == ConsentStatus::Granted;
    // Without permission or without the service, kZeroAdvertisingId takes the identifier's place,
    // so the macro is still replaced.
    return service && isPermitted ? service->CachedAdvertisingId() : kZeroAdvertisingId;
}

}  // namespace

TrackingEvents::TrackingEvents(AdDataPtr adData) : adData_(std::move(adData)) {
    const Content* content = adData_->CurrentContent();
    // Without a video the parameters stay empty, and nothing is appended to the addresses.
    if (!content || !content->VideoAsset) return;
    const AssetInfo video = content->VideoAsset->AssetInfo.value_or(AssetInfo());
    additionalAssetParams_ = {{AdData::AssetIdParam, video.assetId},
                              {AdData::AssetUnitFormatParam, video.originalName}};
}

// Drops empty addresses and keeps the order of the others. With campaign 7 and one parameter k=v,
// "imp?c={CAMPAIGN_ID}" becomes "imp?c=7&k=v".
Urls TrackingEvents::ProcessUrls(const Urls& urls) const {
    Urls finished;
    for (const std::string& url : urls) {
        if (url.empty()) continue;
        // Macros are looked for only in an address with a query. One without gets a "?" first,
        // because the parameters each begin with "&": "imp" becomes "imp?&k=v".
        finished.push_back((engine::Contains(url, "?") ? ReplaceMapKeys(url) : url + "?") +
                           BuildAdditionalAssetParams());
    }
    return finished;
}

TrackingEvents::TextMap TrackingEvents::BuildReplaceMap() const {
    const auto metadata = Core::GetService<Metadata::IApplicationMetadataService>();
    // Without a metadata service, {SOURCE_APP_ID} is replaced with empty text rather than left
    // standing.
    return {
        {"{SOURCE_APP_ID}", metadata ? metadata->StoreApplicationIdentifier() : ""},
        {"{CAMPAIGN_ID}", adData_->campaignId},
        {"{CREATIVE_ID}", adData_->creativeId},
        {"{DEVICE_MODEL}", engine::Device::Model()},
        {"{REGION}", Metadata::SystemLocaleProvider::RegionInfo().TwoLetterISORegionName},
        {"{CREATIVE_NAME}", adData_->creativeName},
    };
}

std::string TrackingEvents::ReplaceMapKeys(std::string url) const {
    // Each pass works on the result of the one before. Text in braces that is not in the map stays
    // as it is.
    for (const auto& [macro, value] : BuildReplaceMap()) url = engine::Replace(url, macro, value);
    return url;
}

std::string TrackingEvents::BuildAdditionalAssetParams() const {
    std::string query;
    // Keys and values are encoded so that a character such as "&" inside a name does not start a
    // new parameter: "a&b" is sent as "a%26b".
    for (const auto& [key, value] : additionalAssetParams_)
        query += "&" + engine::UrlEncode(key) + "=" + engine::UrlEncode(value);
    return query;
}

namespace Android {

void TrackingEventsAndroid::Describe(engine::TypeBuilder<TrackingEventsAndroid>& type) {
    // Registers the constructor that takes the ad data, so that the class can be built through
    // reflection.
    type.Base<TrackingEvents>().Constructor<AdDataPtr>();
}

std::string TrackingEventsAndroid::SanitizeOS(std::string osName) {
    // Cuts the text at its first slash, unless that is the very first character, which would leave
    // nothing. "AndroidOS13/x" becomes "AndroidOS13" here and "13" after the replacement below.
    if (const std::size_t slash = osName.find('/'); slash != osName.npos && slash > 0) osName.erase(slash);
    return engine::Replace(osName, "AndroidOS", "");
}

TrackingEvents::TextMap TrackingEventsAndroid::BuildReplaceMap() const {
    // Starts from the common macros, so an addition to the base map reaches Android too; a key set
    // below would replace a common one of the same name.
    TextMap macros = TrackingEvents::BuildReplaceMap();
    macros[GaidKey] = PermittedAdvertisingId();
    macros[OsVersionKey] = SanitizeOS(engine::Device::OperatingSystem());
    return macros;
}

}  // namespace Android

}  // namespace Velmora::CrossPromo
