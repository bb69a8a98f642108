#pragma once

#include <memory>

#include "engine/core/Static.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"

namespace Velmora {

// A new instance of the first registered class that implements T. Throws if the platform has none.
template <class T>
std::shared_ptr<T> CreatePlatformClass(const char* missing = nullptr) {
    if (auto instance = ReflectionUtility::CreateFirstInheritingInstance<T>()) return instance;
    throw InvalidOperationException(missing ? missing : "No implementation of " + DottedName(typeid(T)) + " found.");
}

// The process's one bridge to an outside SDK, made on first use.
template <class T>
T& PlatformBridge(const char* missing = nullptr) {
    static engine::Static<std::shared_ptr<T>> bridge;
    if (!*bridge) {
        bridge = CreatePlatformClass<T>(missing);
        const T& created = **bridge;
        Log::InfoFormat("Created: {0}", DottedName(typeid(created)));
    }
    return **bridge;
}

}  // namespace Velmora
