#pragma once

#include "engine/async/Task.h"
#include "sdk/services/privacy/legal/UsercentricsNativeProxyWrapper.h"

namespace Velmora::Privacy::Usercentrics {

// The user's country and region, as the consent-management platform sees them.
class UsercentricsLocalization {
public:
    // The first answer stands for the whole process, even if it is an error. A call made meanwhile gets an error.
    static engine::Task<UsercentricsLocalizationResult> GetCountryAndRegion();
};

}  // namespace Velmora::Privacy::Usercentrics
