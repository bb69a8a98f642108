#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "sdk/services/privacy/Consent.h"

namespace Velmora::Privacy {

// One way of asking. The consent service makes a new instance for every ask.
class IConsentView : public engine::Object, public std::enable_shared_from_this<IConsentView> {
public:
    virtual ConsentType SupportedConsentTypes() const = 0;
    // Called before Show, once age compliance is known.
    virtual void SetUserUnderChildProtection(bool isUnderChildProtection) = 0;
    virtual engine::Task<ConsentViewResult> Show() = 0;
    // Fails at once, unless the view manages legal consent.
    virtual engine::Task<ConsentViewResult> ShowLegalConsentManagement();
};

}  // namespace Velmora::Privacy
