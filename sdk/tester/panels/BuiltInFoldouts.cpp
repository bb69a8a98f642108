/*
 * Fills three tester panels: facts about the application and device, clean-up actions, and sliders
 * for the custom parameters found in the scene. Each FillContent reads its values once, when it is
 * called, and leaves later work to button and slider callbacks. Callbacks that report a result
 * capture the factory by reference, so it must outlive their buttons.
 */
#include "sdk/tester/panels/BuiltInFoldouts.h"

#include "engine/async/Task.h"
#include "engine/core/Console.h"
#include "engine/os/Device.h"
#include "engine/os/Files.h"
#include "engine/os/LogFile.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/testerui/CrashTest.h"
#include "sdk/foundation/testerui/ICustomParameter.h"
#include "sdk/foundation/testerui/IElementFactory.h"
#include "sdk/foundation/utility/Application.h"

using engine::AppInfo, engine::Device;

namespace Velmora::TesterGUI {
namespace {

// Not within the click, since it destroys the panel whose button that is.
engine::Task<> ReinitializeCore() {
    co_await engine::Yield();
    // Initialize is handed over as a callback, so that Deinitialize decides when the new start may
    // begin.
    Core::Deinitialize([] { Core::Initialize(); });
}

}  // namespace

void BasicAppInfoFoldout::FillContent(IElementFactory& factory) {
    factory.AddLabel("Locale region: " + Device::Region());
    factory.AddLabel("Locale language: " + Device::Language());
    factory.AddLabel("Platform: Linux");
    factory.AddLabel(std::string("Company name: ") + AppInfo::kCompanyName);
    factory.AddCopiableValue("Product Name", AppInfo::kProductName);
    // The engine is built, and numbered, together with the game.
    factory.AddCopiableValue("Engine version", AppInfo::Version());
    factory.AddCopiableValue("Operating system", Device::OperatingSystem());
    factory.AddCopiableValue("Version:", AppInfo::Version());
    factory.AddCopiableValue("Persistent Data Path", Engine::Application::PersistentDataPath());
    factory.AddCopiableValue("Console log path", engine::LogFile::Location().string());
}

void CleanupFoldout::FillContent(IElementFactory& factory) {
    const std::string folder = Engine::Application::PersistentDataPath();
    factory.AddLabel(folder);
    // The callback keeps its own copy of the path, so the folder deleted is the one shown in the
    // label above.
    factory.AddConfirmation("Clear Persistent Data Path", [&factory, folder] {
        // Logged before the deletion, so the message announces the attempt and does not confirm
        // success.
        factory.LogResult("Deleting " + folder + " with everything in it");
        engine::Files::Delete(folder);
    });
    factory.AddConfirmation("Clear Preferences", [&factory] {
        engine::Prefs::DeleteAll();
        factory.LogResult("Cleared all preferences");
    });
    factory.AddConfirmation("CrashTest", [&factory] {
        // The message has to come first, as nothing after a successful crash would run.
        factory.LogResult("Starting crash test (Android only)");
        CrashTest::Run("This is a test crash, ignore.");
    });
    factory.AddConfirmation("Quit", &engine::Engine::RequestQuit);
    // Unlike the entries above, this is a plain button that acts on the first click. The task is
    // not awaited, so the click handler returns while the restart is still pending.
    factory.AddButton("Core Reinit", [] {
        engine::Console::Log("Re-initializing Core");
        ReinitializeCore();
    });
}

void CustomParameters::FillContent(IElementFactory& factory) {
    const auto parameters = engine::Scene::FindAll<ICustomParameter>();
    // The panel's foldout stays shown, so that the explanation can be read.
    if (parameters.empty())
        factory.AddLabel("No custom parameter listeners found \n Add ParameterReceiver to the scene");
    for (const engine::Ref<ICustomParameter>& parameter : parameters) {
        // Relies on each parameter also being a Component, because the name in brackets is that of
        // its node.
        factory.AddLabel("[" + parameter.As<engine::Component>()->GetNode()->Name() + "] " +
                         parameter->ParameterName());
        factory.AddSlider("", parameter->Range().x, parameter->Range().y, parameter->Value(), [parameter](float value) {
            // The parameter's object may have been destroyed while the slider is still shown.
            if (parameter) parameter->SetValue(value);
        });
    }
}

}  // namespace Velmora::TesterGUI
