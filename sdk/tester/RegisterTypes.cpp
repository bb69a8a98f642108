/*
 * Hands the tester overlay's classes to the engine's type registry from lists written by hand, the
 * service interface and services first, then the configuration node, document handler and launcher
 * button, then the panels, so a new class has to be added to one of these lists to be registered
 * here.
 */
#include "sdk/tester/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "sdk/tester/console/ConsoleFoldout.h"
#include "sdk/tester/core/TesterGUIDocumentHandler.h"
#include "sdk/tester/core/TesterGUIService.h"
#include "sdk/tester/fps/FpsCounterFoldout.h"
#include "sdk/tester/fps/FpsCounterService.h"
#include "sdk/tester/inspector/InspectorFoldout.h"
#include "sdk/tester/launcher/OpenTesterGUIButton.h"
#include "sdk/tester/launcher/TesterGUILauncherService.h"
#include "sdk/tester/panels/BuiltInFoldouts.h"
#include "sdk/tester/panels/ModuleInfoFoldout.h"
#include "sdk/tester/panels/TimeFoldout.h"

namespace Velmora {

void RegisterTesterTypes(engine::TypeRegistry& registry) {
    using namespace TesterGUI;
    registry.Add<ITesterGUIService, TesterGUIService, Launcher::TesterGUILauncherService, FpsCounterService>();
    registry.Add<TesterGUIConfigNode, TesterGUIDocumentHandler, Launcher::OpenTesterGUIButton>();
    // Registering a panel does not decide whether it is shown;
    // FoldoutVisibility::ShouldDisplayFoldout answers that.
    registry.Add<ConsoleFoldout, ConsoleLogReplayFoldout, FpsCounterFoldout, ModuleInfoFoldout>();
    registry.Add<BasicAppInfoFoldout, CleanupFoldout, CustomParameters, TimeFoldout>();
    registry.Add<BasicInspectorFoldout, InspectorFoldout, CameraFoldout, TransformComponentFoldout>();
}

}  // namespace Velmora
