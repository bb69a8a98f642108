#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "sdk/foundation/testerui/ITesterGUIFoldout.h"
#include "sdk/foundation/testerui/ITesterGUIService.h"
#include "sdk/tester/configuration/TesterGUIConfigNode.h"
#include "sdk/tester/console/OutputPanel.h"

namespace Velmora::TesterGUI {

class DocumentBinding;
class StatusDisplayer;

// Owns the overlay's console and panels, shows and hides it, and remembers whether it was open.
class TesterGUIService : public ITesterGUIService {
public:
    using Foldouts = std::vector<std::shared_ptr<ITesterGUIFoldout>>;

    static void Describe(engine::TypeBuilder<TesterGUIService>& type);

    TesterGUIService();
    ~TesterGUIService() override;

    // True once the whole SDK has started.
    bool IsInitialized() const override { return isInitialized_; }
    void Initialize() override;
    void Deinitialize() override;

    void Show() override;
    void Hide() override { Hide(true); }
    // Without saving, the overlay opens again at the next start.
    void Hide(bool savePreference);
    bool IsVisible() const override { return isVisible_; }
    void AttachToDocument(engine::Ref<engine::panels::Document> document) override;
    void DisplayStatus(const std::string& message) override;

    void ShowFPSCounter() override;
    void HideFPSCounter() override;
    void PlaceFPSMarker(const std::string& description) override;
    void SetFPSPosition(const engine::Rect& normalizedRect) override;

    TesterGUIConfigNode& ConfigNode();
    // From Initialize on.
    OutputPanel& Console() { return console_.value(); }
    // In display order; empty until the overlay is first opened.
    const Foldouts& ToolFoldouts() const { return toolFoldouts_; }

private:
    void OnCoreInitialized();
    void OnCoreDeinitialized();
    engine::Task<> ApplyRemoteSwitch();
    engine::Task<> Attach(engine::Ref<engine::panels::Document> document);
    void Bind(engine::panels::Document& document);
    void HideDocument();
    void DiscoverFoldouts();

    std::shared_ptr<TesterGUIConfigNode> configNode_;
    std::optional<OutputPanel> console_;
    Foldouts toolFoldouts_;
    std::unique_ptr<StatusDisplayer> statusDisplayHandler_;
    // Kept until the next opening, since the overlay may be closed from one of its own handlers.
    std::unique_ptr<DocumentBinding> binding_;
    engine::Token hideAtTheEnd_{};
    bool hasDiscovered_ = false;
    bool isRunning_ = false;
    bool isInitialized_ = false;
    bool isVisible_ = false;
};

}  // namespace Velmora::TesterGUI
