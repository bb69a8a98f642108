/*
 * Runs the overlay from the service's start to the core's end: console, document, panels and the
 * saved open state. Show only asks the document handler to open; the handler calls
 * AttachToDocument back, and Attach binds after a yield, so isVisible_ turns true in Bind and not
 * in Show. Hide clears the flag before anything else. Panels are created at the first opening and
 * kept for later ones. Both coroutines check isRunning_ when they resume, since Deinitialize may
 * have run meanwhile.
 */
#include "sdk/tester/core/TesterGUIService.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/diagnostics/TimeTracker.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"
#include "sdk/tester/core/DocumentBinding.h"
#include "sdk/tester/core/StatusDisplayer.h"
#include "sdk/tester/core/TesterGUIDocumentHandler.h"
#include "sdk/tester/fps/FpsCounterService.h"

using engine::CurrentExceptionText, engine::Format;

namespace Velmora::TesterGUI {
namespace {

void SaveVisibility(bool visible) {
    engine::Prefs::SetBool(TesterGUIConfigNode::VisibilityPrefsKey, visible);
    engine::Prefs::Save();
}

// Null for a panel that does not implement the interface, so callers test the result.
IStartOnTesterGUIServiceInitialize* LifecycleOf(const std::shared_ptr<ITesterGUIFoldout>& panel) {
    return dynamic_cast<IStartOnTesterGUIServiceInitialize*>(panel.get());
}

}  // namespace

void TesterGUIService::Describe(engine::TypeBuilder<TesterGUIService>& type) {
    type.Base<ITesterGUIService>().Attribute(RequiredServices<Engine::IEngineHostService>());
}

TesterGUIService::TesterGUIService() = default;
TesterGUIService::~TesterGUIService() = default;

TesterGUIConfigNode& TesterGUIService::ConfigNode() {
    if (!configNode_) configNode_ = TesterGUIConfigNode::Current();
    return *configNode_;
}

void TesterGUIService::Initialize() {
    isRunning_ = true;
    ElementFactory factory;
    console_.emplace(factory).Setup();
    // The core lets go of its services before it tells of its end, so this one holds on to itself until then.
    Core::Deinitialized().Remove(hideAtTheEnd_);
    hideAtTheEnd_ = Core::Deinitialized().Add([self = Shared(this)] { self->OnCoreDeinitialized(); });
    // With the core already up, waiting for its success event could leave the service idle, so the
    // step runs directly.
    if (Core::IsInitialized()) return OnCoreInitialized();
    Core::InitializationSucceeded().Add(this, &TesterGUIService::OnCoreInitialized);
}

// Leaves isVisible_ and the document as they are. The overlay is closed later by
// OnCoreDeinitialized, which does not overwrite the saved state.
void TesterGUIService::Deinitialize() {
    Core::InitializationSucceeded().RemoveAll(this);
    for (const auto& panel : toolFoldouts_) {
        if (auto* lifecycle = LifecycleOf(panel))
            engine::Guard("a tester panel's end", [&] { lifecycle->OnDeinitialize(); });
    }
    if (console_) console_->Teardown();
    isRunning_ = isInitialized_ = false;
}

void TesterGUIService::OnCoreInitialized() {
    // Drops the subscription so that a further success event does not run the step again. It does
    // nothing after a direct call from Initialize.
    Core::InitializationSucceeded().RemoveAll(this);
    isInitialized_ = true;
    ApplyRemoteSwitch();
}

void TesterGUIService::OnCoreDeinitialized() {
    Core::Deinitialized().Remove(hideAtTheEnd_);
    Hide(false);
}

engine::Task<> TesterGUIService::ApplyRemoteSwitch() {
    try {
        co_await ConfigNode().UpdateRemoteConfigAsync();
        // The service may have been shut down during the wait, and the console must not start
        // capturing again after its teardown.
        if (!isRunning_) co_return;
        if (!ConfigNode().generalConfiguration.disableTesterGUI) console_->StartCapture();
        if (ConfigNode().ShouldShowOnStart()) Show();
    } catch (...) {
        Log::Error(Format("[TesterGUI] Exception when getting remote configuration {0}", CurrentExceptionText()));
    }
}

void TesterGUIService::Show() {
    if (!isVisible_) TesterGUIDocumentHandler::ShowStatic();
}

void TesterGUIService::Hide(bool savePreference) {
    // Clearing the flag first makes a nested Hide from a listener return at once, so each closing
    // is announced once.
    if (!std::exchange(isVisible_, false)) return;
    if (savePreference) SaveVisibility(false);
    HideDocument();
    OnVisibilityChanged.RaiseGuarded("ITesterGUIService::OnVisibilityChanged", false);
    Hidden.RaiseGuarded("ITesterGUIService::Hidden");
}

void TesterGUIService::HideDocument() {
    // A hidden document disposes of its elements, but the console's are used again.
    if (console_) console_->GetVisualElement()->RemoveFromParent();
    TesterGUIDocumentHandler::HideStatic();
}

void TesterGUIService::AttachToDocument(engine::Ref<panels::Document> document) {
    Attach(std::move(document));
}

engine::Task<> TesterGUIService::Attach(engine::Ref<panels::Document> document) {
    // The yield lets ShowUIDocument return before the binding starts, so a failure below undoes an
    // opening that is complete.
    co_await engine::Yield();
    try {
        if (isRunning_ && document && document->Root()) Bind(*document);
    } catch (...) {
        Log::Error(Format("[TesterGUI] Exception {0}", CurrentExceptionText()));
    }
    // Reached with the flag still false when the service stopped, the root is missing or Bind
    // threw early. Without this the empty document would stay open and the event system off.
    if (!isVisible_) HideDocument();
}

void TesterGUIService::Bind(panels::Document& document) {
    statusDisplayHandler_ = std::make_unique<StatusDisplayer>(document);
    // The flag is set before the discovery, so reopening never creates a second set of panels. The
    // binding comes after it because it is given this service with its list filled.
    if (!std::exchange(hasDiscovered_, true)) DiscoverFoldouts();
    binding_ = std::make_unique<DocumentBinding>(document, *this);
    // Set only once the binding exists, so an exception before this line makes Attach close the
    // document. It must precede DisplayStatus, which drops messages while the flag is false.
    isVisible_ = true;
    SaveVisibility(true);
    OnVisibilityChanged(true);
    DisplayStatus(Format("TesterGUI started with {0} foldouts.", toolFoldouts_.size()));
}

void TesterGUIService::DiscoverFoldouts() {
    const Utility::TimeTracker tracker;
    const auto types = ReflectionUtility::GetInheritingTypes(engine::TypeOf<ITesterGUIFoldout>());
    std::vector<std::string> hidden;
    // Sorts by lower-case name, so "alpha" comes before "Beta", and keeps panels that share a
    // name.
    std::multimap<std::string, std::shared_ptr<ITesterGUIFoldout>> byName;
    for (const engine::Type* type : types) {
        // Asked before creation, so a hidden type is neither constructed nor initialised.
        if (!ConfigNode().enabledStatusConfiguration.ShouldDisplayFoldout(*type)) {
            hidden.emplace_back(type->Name());
            continue;
        }
        // Each type has its own try, so a panel that throws is logged and left out while the
        // others still appear.
        try {
            const auto panel = type->Create().Share<ITesterGUIFoldout>();
            if (auto* lifecycle = LifecycleOf(panel)) lifecycle->OnInitialize();
            byName.emplace(engine::ToLower(panel->Name()), panel);
        } catch (...) {
            Log::Error(Format("[{0}] Error while  creating foldout of type {1}: {2}.", "TesterGUIService",
                              type->FullName(), CurrentExceptionText()));
        }
    }
    for (const auto& [name, panel] : byName) toolFoldouts_.push_back(panel);
    Log::Info(
        hidden.empty()
            ? Format("[TesterGUI] Generation for {0} foldouts took {1} ms.", types.size(), tracker.Millis())
            : Format(
                  "[TesterGUI] not displaying {0} foldouts set to hidden in ConfigNode: {1}). Generation took {2} ms.",
                  hidden.size(), engine::Join(",  ", hidden), tracker.Millis()));
}

// A message sent while the overlay is closed is dropped, not queued for the next opening.
void TesterGUIService::DisplayStatus(const std::string& message) {
    if (isVisible_ && statusDisplayHandler_) statusDisplayHandler_->DisplayStatus(message);
}

void TesterGUIService::ShowFPSCounter() {
    if (const auto counter = Core::GetService<FpsCounterService>()) counter->Show();
}

void TesterGUIService::HideFPSCounter() {
    if (const auto counter = Core::GetService<FpsCounterService>()) counter->Hide();
}

void TesterGUIService::PlaceFPSMarker(const std::string& description) {
    if (const auto counter = Core::GetService<FpsCounterService>()) counter->PlaceFPSMarker(description);
}

// The rectangle is in fractions of the screen, from 0 to 1, as the true argument tells SetRect.
void TesterGUIService::SetFPSPosition(const engine::Rect& normalizedRect) {
    if (const auto counter = Core::GetService<FpsCounterService>()) counter->Displayer().SetRect(normalizedRect, true);
}

}  // namespace Velmora::TesterGUI
