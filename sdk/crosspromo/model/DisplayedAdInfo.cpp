/*
 * Freezes what a creative says at the moment it is shown, so that clicks and impressions still
 * refer to the content on screen after the queue has rotated. The tracking events come from a
 * class found by reflection; where there is one, its addresses replace the plain lists. ToString
 * writes the fields on one line for logs.
 */
#include "sdk/crosspromo/model/DisplayedAdInfo.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/crosspromo/tracking/TrackingEvents.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"

namespace Velmora::CrossPromo {

DisplayedAdInfo DisplayedAdInfo::FromAdData(const AdDataPtr& adData, std::string placement) {
    DisplayedAdInfo info;
    // Takes over the base part that both types share; the rest is copied by hand below.
    static_cast<CreativeDetails&>(info) = *adData;
    info.placementIdentifier = std::move(placement);
    info.promotedAppId = adData->internalIdentifier;
    info.promotedAppName = adData->name;
    // Built for the current content, parameters included, so a later RotateContent does not alter
    // them.
    info.clickTrackingUrls = adData->ClickUrls();
    info.impressionTrackingUrls = adData->ImpressionUrls();
    info.trackingEvents = GetPlatformTrackingEventsInstance(adData);
    info.isSplitAd = adData->IsSplit();
    info.isMoreGames = adData->IsMoreGames();
    // Shared with the queue, not copied, so its current content can move on while the fields above
    // stay.
    info.adData = adData;
    return info;
}

std::shared_ptr<ITrackingEvents> DisplayedAdInfo::GetPlatformTrackingEventsInstance(const AdDataPtr& adData) {
    const auto types = ReflectionUtility::GetInheritingTypes(engine::TypeOf<CrossPromo::TrackingEvents>());
    // Callers must allow for null; the methods below then use the plain lists.
    if (types.empty()) return nullptr;
    // The registered class needs a constructor that takes just this pointer.
    const engine::Value arguments[] = {engine::Value::Of(adData)};
    // If several classes are registered, the first one listed is used.
    return ReflectionUtility::CreateInstance(types.front(), arguments).Share<CrossPromo::TrackingEvents>();
}

void DisplayedAdInfo::AddTrackingParam(const std::string& key, const std::string& value) const {
    // Const because only the shared object changes, so copies of this info see the parameter too.
    // Without tracking events it is dropped.
    if (trackingEvents) trackingEvents->AddParameter(key, value);
}

Urls DisplayedAdInfo::Clicks() const {
    return trackingEvents ? trackingEvents->Clicks() : clickTrackingUrls;
}

Urls DisplayedAdInfo::Impressions() const {
    return trackingEvents ? trackingEvents->Impressions() : impressionTrackingUrls;
}

std::string DisplayedAdInfo::ToString() const {
    std::string line;
    const auto add = [&](const char* name, const engine::FormatArgument& value) {
        const std::string text = value.ToString();
        // Empty text is written as "(null)", so a missing value stands out.
        line += engine::Format("{0}: {1}, ", name, text.empty() ? "(null)" : text);
    };
    const auto addList = [&](const char* name, const auto& values) {
        // Two values a and b under the name urls give "urls [ a, b], ".
        line += engine::Concat(name, " [ ", engine::Join(", ", values), "], ");
    };
    add("placementIdentifier", placementIdentifier);
    add("creationId", creationId);
    add("promotedAppId", promotedAppId);
    add("promotedAppName", promotedAppName);
    addList("clickTrackingUrls", clickTrackingUrls);
    addList("impressionTrackingUrls", impressionTrackingUrls);
    // Tells only whether they exist; the empty text becomes "(null)".
    add("trackingEvents", trackingEvents ? "TrackingEvents" : "");
    add("DirectClickLink", directClickLink);
    add("Deeplink", deeplink);
    add("promotedMediaType", mediaType);
    add("appStoreProductPageId", appStoreProductPageId);
    add("alternativeClickUrl", alternativeClickUrl);
    add("bundleId", bundleId);
    add("vendorBundleId", vendorBundleId);
    add("appStoreId", appStoreId);
    add("useDefaultPage", useDefaultPage);
    add("storeUrl", storeUrl);
    add("webUrl", webUrl);
    add("utmSource", utmSource);
    add("alreadyClicked", AlreadyClicked);
    add("alreadyImpressed", AlreadyImpressed);
    addList("alreadyClickedSplit", AlreadyClickedSplit);
    add("schemaUri", SchemaUri);
    add("isInstalled", IsInstalled);
    add("isSplitAd", isSplitAd);
    add("isMoreGames", isMoreGames);
    add("adData", adData ? "AdData" : "");
    // Ends in a comma and a space, as each entry adds its own.
    return line;
}

}  // namespace Velmora::CrossPromo
