/*
 * Routes a named event to the service for its destination and notes it in the history only if that
 * service exists. The services are looked up once, when the tracker is built, and kept for its
 * whole life. A tracker should therefore be made after them, as one that appears later goes
 * unnoticed.
 */
#include "sdk/revenue/Tracker.h"

#include "engine/core/Strings.h"
#include "sdk/foundation/core/Core.h"

namespace Velmora::BusinessLogic {

Tracker::Tracker(std::string name)
    : eventHistory(std::move(name)),
      firebaseService_(Core::GetService<Firebase::IFirebaseService>()),
      attributionService_(Core::GetService<Attribution::IAttributionService>()),
      facebookService_(Core::GetService<Facebook::IFacebookService>()),
      tikTokAppEventsService_(Core::GetService<TikTokAppEvents::ITikTokAppEventsService>()) {}

// Each branch tests the destination together with its service, so a missing service falls through
// to false. True means that the event was handed over, not that it arrived.
bool Tracker::Send(Destination destination, const std::string& eventName) const {
    if (destination == Destination::Facebook && facebookService_) {
        facebookService_->LogEvent(eventName);
    } else if (destination == Destination::Mmp && attributionService_) {
        attributionService_->SendEvent(eventName);
    } else if (destination == Destination::TikTok && tikTokAppEventsService_) {
        tikTokAppEventsService_->TrackCustomEvent(eventName);
    } else {
        return false;
    }
    return true;
}

void Tracker::SendAndNote(Destination destination, const std::string& eventName, const std::string& notePrefix) {
    if (Send(destination, eventName)) eventHistory.AddToHistory(notePrefix + eventName);
}

std::vector<std::string> Tracker::SplitList(std::string_view text) {
    // Empty pieces are dropped before trimming, so "5, ,10" still yields an empty entry in the
    // middle, which callers must accept. An amount in such a list cannot have thousands
    // separators.
    std::vector<std::string> entries = engine::Split(text, ',', engine::EmptyPieces::Drop);
    for (std::string& entry : entries) entry = engine::Trim(entry);
    return entries;
}

}  // namespace Velmora::BusinessLogic
