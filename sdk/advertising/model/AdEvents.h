#pragma once

#include <concepts>

namespace Velmora::Advertisements {

struct IAdEvent {};

// An interstitial or a rewarded ad is about to show, and has ended in whatever way.
struct FullscreenAdShownEvent : IAdEvent {};
struct FullscreenAdHiddenEvent : IAdEvent {};

// A controller that implements this hears of the event, and so does the app-open service.
template <std::derived_from<IAdEvent> T>
class IAdEventHandler {
public:
    virtual ~IAdEventHandler() = default;
    virtual void OnAdEvent(const T& adEvent) = 0;
};

}  // namespace Velmora::Advertisements
