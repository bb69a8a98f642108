#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/ICoreService.h"
#include "sdk/foundation/core/ServiceAttributes.h"

namespace Velmora::Advertisements {

// Holds the id under which one user's impressions are followed.
class IUserJourneyService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IUserJourneyService>& type) {
        type.Base<ICoreService>().Attribute(Initialization::ServiceIdentifyingTypeAttribute{});
    }

    virtual std::string UserId() const = 0;
    virtual void ChangeUserId(const std::string& userId) = 0;
};

}  // namespace Velmora::Advertisements
