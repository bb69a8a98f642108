#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "sdk/foundation/core/ICoreService.h"

namespace Velmora::Attribution {

// Keys with their values. None at all is a mistake of the source; an empty list is not.
using AdditionalData = std::optional<std::vector<std::pair<std::string, std::string>>>;

// Adds to the attribution report. Every registered class is asked before the provider starts, which waits for it.
class IAttributionAdditionalDataSource : public engine::Object,
                                         public std::enable_shared_from_this<IAttributionAdditionalDataSource> {
public:
    virtual bool Enabled() const = 0;
    virtual void Initialize() = 0;
    virtual engine::Task<AdditionalData> GetAdditionalDataAsync() = 0;
};

// A source for which the provider waits only so long.
class IAttributionAdditionalDataSourceWithTimeout : public IAttributionAdditionalDataSource {
public:
    static void Describe(engine::TypeBuilder<IAttributionAdditionalDataSourceWithTimeout>& type);
    virtual AdditionalData GetAdditionalDataAfterTimeout() = 0;
};

}  // namespace Velmora::Attribution
