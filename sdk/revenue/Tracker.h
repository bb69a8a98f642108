#pragma once

#include "sdk/revenue/BusinessLogicConfigNode.h"
#include "sdk/revenue/EventHistory.h"
#include "sdk/services/OptionalServices.h"
#include "sdk/services/analytics/IFirebaseService.h"
#include "sdk/services/attribution/IAttributionService.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"
#include "sdk/services/social/IFacebookService.h"

namespace Velmora::BusinessLogic {

// Where a plain named event can go. Analytics itself takes parameters, and is called directly.
enum class Destination { Facebook, Mmp, TikTok };

// What the three trackers share: the services that they report to, any of which may be missing, and a history.
class Tracker : public engine::Object {
public:
    // The media source from which the user came, as attribution reported it.
    static constexpr const char* kAdSourceKey = "SORVIK_ad_source";

    EventHistory eventHistory;

protected:
    explicit Tracker(std::string name);

    // Tells whether there is such a service.
    bool Send(Destination destination, const std::string& eventName) const;
    // Adds the event to the history if it was sent.
    void SendAndNote(Destination destination, const std::string& eventName, const std::string& notePrefix = {});

    // The entries of a comma-separated remote value, trimmed.
    static std::vector<std::string> SplitList(std::string_view text);

    const std::shared_ptr<Firebase::IFirebaseService> firebaseService_;
    const std::shared_ptr<Attribution::IAttributionService> attributionService_;
    const std::shared_ptr<Facebook::IFacebookService> facebookService_;
    const std::shared_ptr<TikTokAppEvents::ITikTokAppEventsService> tikTokAppEventsService_;
};

}  // namespace Velmora::BusinessLogic
