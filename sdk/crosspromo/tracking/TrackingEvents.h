#pragma once

#include "sdk/crosspromo/model/AdData.h"
#include "sdk/foundation/collections/OrderedMap.h"

namespace Velmora::CrossPromo {

// Finishes a creative's tracking addresses.
class ITrackingEvents {
public:
    virtual ~ITrackingEvents() = default;

    virtual Urls ProcessUrls(const Urls& urls) const = 0;
    virtual void AddParameter(const std::string& key, const std::string& value) = 0;
    virtual Urls Clicks() const = 0;
    virtual Urls Impressions() const = 0;
};

// Fills in macros such as {CAMPAIGN_ID}, unescaped and only in an address with a query, and appends the parameters.
class TrackingEvents : public ITrackingEvents {
public:
    static constexpr const char* OsVersionKey = "{OS_VERSION}";
    using TextMap = OrderedMap<std::string, std::string>;

    explicit TrackingEvents(AdDataPtr adData);

    Urls ProcessUrls(const Urls& urls) const override;
    void AddParameter(const std::string& key, const std::string& value) override {
        additionalAssetParams_[key] = value;
    }
    Urls Clicks() const override { return ProcessUrls(adData_->clickUrlsRaw); }
    Urls Impressions() const override { return ProcessUrls(adData_->impressionUrlsRaw); }

protected:
    virtual TextMap BuildReplaceMap() const;

private:
    std::string ReplaceMapKeys(std::string url) const;
    std::string BuildAdditionalAssetParams() const;

    AdDataPtr adData_;
    TextMap additionalAssetParams_;
};

namespace Android {

// Adds the advertising identifier and the system's version.
class TrackingEventsAndroid final : public TrackingEvents {
public:
    static constexpr const char* GaidKey = "{GAID}";

    static void Describe(engine::TypeBuilder<TrackingEventsAndroid>& type);
    using TrackingEvents::TrackingEvents;
    static std::string SanitizeOS(std::string osName);

private:
    TextMap BuildReplaceMap() const override;
};

}  // namespace Android

}  // namespace Velmora::CrossPromo
