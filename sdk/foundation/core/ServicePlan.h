#pragma once

#include <memory>
#include <vector>

#include "sdk/foundation/core/CoreServiceInitializer.h"

namespace Velmora::Initialization {

// Which services there are, and the order in which they start.
class ServicePlan {
public:
    using Services = std::vector<std::shared_ptr<CoreServiceInitializer>>;

    // Reads the type registry. Throws on a cycle of dependencies, and logs each requirement that is not met.
    explicit ServicePlan(PropertyTree& config);

    const Services& Ordered() const { return services_; }
    bool AreRequirementsMet() const { return requirementsMet_; }

private:
    void Discover(PropertyTree& config);
    void Sort();
    Services DependenciesOf(const CoreServiceInitializer& service) const;
    Services Matching(const CoreServiceInitializer::TypeNames& typeNames) const;
    void CheckRequirements(const CoreServiceInitializer& service);

    Services services_;
    // What a service that declares nothing waits for.
    CoreServiceInitializer::TypeNames configurableInterfaces_;
    bool requirementsMet_ = true;
};

}  // namespace Velmora::Initialization
