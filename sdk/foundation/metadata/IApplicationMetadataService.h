#pragma once

#include <string>

#include "sdk/foundation/core/ICoreService.h"

namespace Velmora::Metadata {

// What the store and the law need to know about the application. The addresses follow the device's language.
class IApplicationMetadataService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IApplicationMetadataService>& type);

    virtual std::string StoreApplicationIdentifier() const = 0;
    virtual std::string GetPrivacyPolicyUrl(bool shouldGetMobileView = false) const = 0;
    virtual std::string GetTermsOfServiceUrl(bool shouldGetMobileView = false) const = 0;
};

}  // namespace Velmora::Metadata
