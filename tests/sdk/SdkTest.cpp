/*
 * Registers the engine and SDK types, then starts both on a small scene. A registration is stored
 * as it runs, so RestartProcess can replay it against the new registry in the same order.
 */
#include "tests/sdk/SdkTest.h"

#include "engine/RegisterTypes.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Engine.h"
#include "sdk/foundation/RegisterTypes.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/config/ConfigTools.h"
#include "sdk/foundation/json/Json.h"

using engine::TypeRegistry;

SdkTest::SdkTest() {
    Register([](TypeRegistry& registry) {
        engine::RegisterTypes(registry.BeginModule("Engine"));
        Velmora::RegisterFoundationTypes(registry.BeginModule("Core"));
        registry.BeginModule("Tests");
    });
}

void SdkTest::Register(Registration registration) {
    registrations_.emplace_back(std::move(registration))(TypeRegistry::Current());
}

void SdkTest::StartSdk(const std::string& nodes) {
    // Overrides go in before the engine starts, in the order they were added, and stay stored, so
    // a StartSdk after a restart merges them again.
    for (const std::string& json : overrides_) {
        Velmora::Config::ConfigTools::LoadConfig()->Update(*Velmora::Json::GetPropertyTreeFromJson(json));
    }
    engine::Resources::AddFile("scenes/SdkTest.xml", "<Scene>" + nodes + "</Scene>");
    Core::InstallLoadHooks();
    engine::Engine::Start("SdkTest");
}

void SdkTest::RestartProcess() {
    EngineTest::RestartProcess();
    for (const Registration& registration : registrations_) registration(TypeRegistry::Current());
}
