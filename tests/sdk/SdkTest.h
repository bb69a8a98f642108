#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "sdk/foundation/core/Core.h"
#include "tests/support/EngineTest.h"

// A fresh process in which the engine and the SDK's foundation are registered, and nothing has started yet.
class SdkTest : public EngineTest {
public:
    using Registration = std::function<void(engine::TypeRegistry&)>;

    // Further types, before anything of the SDK is used: Register<IFoo, Foo>() or Register(RegisterServiceTypes).
    template <class... Types>
    void Register() {
        Register([](engine::TypeRegistry& registry) { registry.Add<Types...>(); });
    }
    void Register(Registration registration);
    // JSON that the start merges over the shipped configuration.
    void Configure(std::string json) { overrides_.push_back(std::move(json)); }

    // Starts the engine on a scene of these nodes, and the SDK through its load hooks.
    void StartSdk(const std::string& nodes = {});
    // A new process on the same home, with the same types and configuration, not yet started.
    void RestartProcess();

protected:
    SdkTest();

private:
    std::vector<Registration> registrations_;
    std::vector<std::string> overrides_;
};
