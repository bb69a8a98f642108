/*
 * Ties the game's process-wide state to the lifetime of one object. The constructor opens the save
 * and the log, registers types and then installs hooks and desktop replacements. Start adds the
 * input node and enters a scene, and the destructor quits the engine.
 */
#include "app/Session.h"

#include "app/RegisterTypes.h"
#include "desktop/analytics/RecordingAnalytics.h"
#include "desktop/shell/DesktopShell.h"
#include "engine/os/LogFile.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "sdk/foundation/core/Core.h"

using namespace engine;

namespace app {

Session::Session() {
    // If this throws, the destructor does not run, so Engine::Quit is not called.
    Prefs::Open();
    LogFile::Open();
    RegisterTypes(TypeRegistry::Current());
    Core::InstallLoadHooks();
    desktop::DesktopShell::Install();
    desktop::RecordingAnalytics::Install();
}

Session::~Session() {
    Engine::Quit();
}

void Session::Start(std::string_view scene) {
    started_ = true;
    const Ref<Node> events = Scene::Add("EventSystem");
    // Keeps the node through later scene changes.
    events->SetPersistent(true);
    events->Add<EventSystem>();
    Engine::Start(std::string(scene));
}

}  // namespace app
