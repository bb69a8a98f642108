#pragma once

#include <optional>

#include "engine/panels/Document.h"
#include "engine/ui/EventSystem.h"

namespace Velmora::TesterGUI {

// Hosts the overlay's document on a node that outlives scene loads, and keeps the game's controls deaf while it shows.
class TesterGUIDocumentHandler : public engine::Component {
public:
    static constexpr const char* TesterGUIHostObjectName = "TesterGUI";

    static void Describe(engine::TypeBuilder<TesterGUIDocumentHandler>& type);

    // The one in the scene, or else a new one.
    static engine::Ref<TesterGUIDocumentHandler> Instance();
    static void ShowStatic();
    static void HideStatic();

    // Shows the document and has the service fill it. On failure everything is left as it was.
    bool ShowUIDocument();
    void HideUIDocument();
    const engine::Ref<engine::panels::Document>& Doc() const { return document_; }

    // Raised in each immediate-mode pass, also while the overlay is closed.
    engine::Delegate<> onGUIEvent;
    engine::Delegate<> onApplicationQuitEvent;

    bool showOnStart = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnQuit() override { onApplicationQuitEvent.RaiseGuarded("onApplicationQuitEvent"); }

    static engine::Ref<TesterGUIDocumentHandler> FindOrCreateDocument();
    bool CheckDocument();
    bool AttachService();
    void SetEventActive(bool active);

    engine::Ref<engine::panels::Document> document_;
    // The result of the one check.
    std::optional<bool> isDocumentValid_;
    bool isShowing_ = false;
    engine::Ref<engine::EventSystem> eventSystem_;
    bool eventSystemExisted_ = false;
};

}  // namespace Velmora::TesterGUI
