#include "sdk/advertising/dummy/DummyProviders.h"

#include "sdk/foundation/logging/Log.h"

namespace Velmora::Advertisements::Dummy {

void DummyOpenRtbRewardedProvider::SetBidFloor(double bidFloor, const std::string&) {
    Log::InfoFormat("[{0}] Setting bidding floor {1}", *this, bidFloor);
}

void DummyBannerProviderBase::Hide() {
    // A show that is still in its delay must not come up afterwards.
    if (IsReady()) StopRoutines();
    if (!banner_.IsShowing()) return;
    currentResult_->WasSuccess = false;
    currentResult_->ErrorDescription = "Banner was not shown";
    banner_.HideAd();
}

}  // namespace Velmora::Advertisements::Dummy
