/*
 * Maps a reflected result type to the mediation's ad format, and reaches the platform's SDK
 * through PlatformBridge.
 */
#include "sdk/advertising/levelplay/MediationSdk.h"

#include "sdk/advertising/model/AdResult.h"
#include "sdk/services/PlatformBridge.h"

namespace Velmora::Advertisements::LevelPlay {

AdFormat FormatOf(const engine::Type& resultType) {
    if (resultType.IsA(engine::TypeOf<IRewardedAdResult>())) return AdFormat::Rewarded;
    if (resultType.IsA(engine::TypeOf<IInterstitialAdResult>())) return AdFormat::Interstitial;
    if (resultType.IsA(engine::TypeOf<IBannerAdResult>())) return AdFormat::Banner;
    // An app-open result also ends here, since AdFormat has no value for it.
    throw ArgumentException("Invalid type provided " + std::string(resultType.Name()));
}

MediationSdk& MediationSdk::Current() {
    return PlatformBridge<MediationSdk>();
}

}  // namespace Velmora::Advertisements::LevelPlay
