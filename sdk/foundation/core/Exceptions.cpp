/*
 * Holds one shared switch that decides whether a failure is thrown or only reported. Initialize
 * takes its value from a configuration property and subscribes to later changes, while Suppress
 * serves the failures that are not thrown.
 */
#include "sdk/foundation/core/Exceptions.h"

#include <atomic>

#include "engine/core/Console.h"
#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "sdk/foundation/config/PropertyTree.h"
#include "sdk/foundation/utility/SmartProperty.h"

namespace Velmora {
namespace {

constexpr const char* kThrowExceptionsPropertyPath = "throwExceptions";

struct Policy : engine::Object {
    // Only "true", in upper or lower case, switches throwing on; "1" or "yes" switches it off.
    void Apply(const std::string& value) { throwExceptions = engine::ToLower(value) == "true"; }

    std::shared_ptr<SmartProperty<std::string>> property;
    std::atomic<bool> throwExceptions = false;
    engine::Delegate<const std::exception&> wouldThrow;
};
engine::Static<Policy> policy;

}  // namespace

engine::Delegate<const std::exception&>& Exceptions::WouldThrow() {
    return policy->wouldThrow;
}

void Exceptions::Initialize(const std::shared_ptr<PropertyTree>& diagnostics) {
    // Drops the subscription to an earlier property first, so a repeated Initialize follows just
    // the new one.
    Deinitialize();
    if (diagnostics) policy->property = diagnostics->GetProperty(kThrowExceptionsPropertyPath);
    if (!policy->property) return policy->Apply("true");
    policy->property->ValueChanged.Add(&*policy, &Policy::Apply);
    policy->Apply(policy->property->Value());
}

void Exceptions::Deinitialize() {
    // Ends the subscription only: the switch keeps its last value.
    if (auto property = std::exchange(policy->property, nullptr)) property->ValueChanged.RemoveAll(&*policy);
}

bool Exceptions::AreThrown() {
    return policy->throwExceptions;
}

void Exceptions::Suppress(const std::exception& exception) {
    policy->wouldThrow(exception);
    engine::Console::Error(std::string("Exception has not been thrown! ") + exception.what());
}

}  // namespace Velmora
