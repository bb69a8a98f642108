#pragma once

#include "sdk/services/analytics/IFirebaseService.h"

namespace Velmora::Firebase {

// The platform side of analytics. It outlives the service, since remote configuration may start it first.
class IFirebase : public engine::Object, public IAnalytics {
public:
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

struct FirebaseWrapper {
    // The one instance, made on first use. Throws if no class implements it.
    static IFirebase& Firebase();
};

}  // namespace Velmora::Firebase
