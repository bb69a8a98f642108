/*
 * Opens and closes the overlay's document and switches the event system off while it is open.
 * Instance finds or creates the handler kept in a static reference. OnCreate prepares a disabled
 * document, which ShowUIDocument checks, enables and hands to the service through AttachService. A
 * failed attach goes back through HideUIDocument, so the event system is restored in one place.
 */
#include "sdk/tester/core/TesterGUIDocumentHandler.h"

#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Static.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Gui.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/testerui/ITesterGUIService.h"
#include "sdk/tester/configuration/TesterGUIConfigNode.h"

using engine::EventSystem, engine::Ref, engine::Scene;
using namespace engine::panels;

namespace Velmora::TesterGUI {
namespace {

engine::Static<Ref<TesterGUIDocumentHandler>> instance;

std::string CheckFailure(std::string_view text) {
    return engine::Format(text, "TesterGUIDocumentHandler", "CheckDocument");
}

}  // namespace

void TesterGUIDocumentHandler::Describe(engine::TypeBuilder<TesterGUIDocumentHandler>& type) {
    type.Requires<Document>().Field("showOnStart", &TesterGUIDocumentHandler::showOnStart);
}

Ref<TesterGUIDocumentHandler> TesterGUIDocumentHandler::Instance() {
    if (!*instance) instance = FindOrCreateDocument();
    return *instance;
}

// The scene is searched first, so a handler placed there with its own settings is preferred to a
// new node.
Ref<TesterGUIDocumentHandler> TesterGUIDocumentHandler::FindOrCreateDocument() {
    if (const auto found = Scene::Find<TesterGUIDocumentHandler>()) return found;
    const Ref<engine::Node> host = Scene::Add(TesterGUIHostObjectName);
    host->SetPersistent(true);
    return host->Add<TesterGUIDocumentHandler>();
}

void TesterGUIDocumentHandler::ShowStatic() {
    if (!Instance()->ShowUIDocument()) Log::Error("[TesterGUI] Could not show UI Document.");
}

void TesterGUIDocumentHandler::HideStatic() {
    // Reads the static reference and not Instance(), since hiding must not create a handler.
    if (*instance) (*instance)->HideUIDocument();
}

void TesterGUIDocumentHandler::OnCreate() {
    document_ = GetNode()->Find<Document>();
    if (!document_) document_ = GetNode()->Add<Document>();
    document_->SetEnabled(false);
    engine::Gui::Pass().Add(this, [this] { onGUIEvent(); });
}

void TesterGUIDocumentHandler::OnStart() {
    if (!*instance) instance = this;
    // The first handler claims the static reference. A later one destroys itself and returns
    // before showOnStart can open a second overlay.
    if (*instance != this) return Destroy();
    if (showOnStart) ShowUIDocument();
}

void TesterGUIDocumentHandler::OnUpdate() {
    if (!isShowing_ || !engine::Input::BackPressed()) return;
    const auto service = Core::GetService<ITesterGUIService>();
    // Closes through the service, so that its visibility flag, saved preference and listeners
    // follow. Hiding the document here would leave them behind.
    if (service && TesterGUIConfigNode::Current()->launcherConfiguration.allowClosingWithBack) service->Hide();
}

bool TesterGUIDocumentHandler::ShowUIDocument() {
    if (isShowing_) return true;
    // The result is kept even when it is a failure, so later calls return false without loading
    // anything again.
    if (!isDocumentValid_) isDocumentValid_ = CheckDocument();
    if (!*isDocumentValid_) return false;

    document_->SetEnabled(true);
    // Must be set before AttachService, because HideUIDocument gives the event system back only if
    // this flag was true.
    isShowing_ = true;
    SetEventActive(false);
    if (!AttachService()) HideUIDocument();
    return isShowing_;
}

bool TesterGUIDocumentHandler::AttachService() {
    if (!document_->Root()) {
        Log::Error("[TesterGUI] Could not find root visual element, loading document failed?");
        return false;
    }
    const auto service = Core::GetService<ITesterGUIService>();
    if (service) service->AttachToDocument(document_);
    return service != nullptr;
}

void TesterGUIDocumentHandler::HideUIDocument() {
    if (document_) document_->SetEnabled(false);
    // The exchange makes a second hide harmless: only the call that ends the showing touches the
    // event system.
    if (std::exchange(isShowing_, false)) SetEventActive(true);
}

bool TesterGUIDocumentHandler::CheckDocument() {
    if (!document_) return false;
    const DisplayConfiguration display = TesterGUIConfigNode::Current()->displayConfiguration;
    if (!document_->Layout()) {
        engine::Guard("the tester overlay's layout",
                      [&] { document_->SetLayout(LayoutFile::Find(display.uxmlFileName)); });
    }
    // Tested again, because the search above may have left the document without a layout.
    if (!document_->Layout()) {
        Log::Error(CheckFailure("[{0}:{1}] Failed to load UXML Layout."));
        return false;
    }
    const auto settings = engine::Resources::Find<PanelSettings>(display.panelSettingsFileName);
    if (!settings) {
        Log::Info(CheckFailure("[{0}:{1}] Failed to load panel settings."));
        return false;
    }
    document_->settings = *settings;
    document_->settings.SetName(TesterGUIHostObjectName);
    document_->settings.sortingOrder = engine::ToInt(display.sortingOrder);
    return true;
}

void TesterGUIDocumentHandler::SetEventActive(bool active) {
    if (!active) {
        // Noted before anything is disabled, so that the closing branch knows whether there was an
        // event system to bring back.
        eventSystemExisted_ = static_cast<bool>(EventSystem::Current());
        if (!eventSystem_) eventSystem_ = EventSystem::Current();
        if (eventSystem_) eventSystem_->SetEnabled(false);
    } else if (EventSystem::Current()) {
        return;
    } else if (eventSystem_) {
        eventSystem_->SetEnabled(true);
    } else if (eventSystemExisted_) {
        Log::Info("[TesterGUI] Recreating EventSystem, as it existed before and does not exist now");
        Scene::Add("EventSystem")->Add<EventSystem>();
    }
}

}  // namespace Velmora::TesterGUI
