#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "sdk/foundation/core/ICoreService.h"

namespace engine::panels {
class Document;
}

namespace Velmora::TesterGUI {

// The diagnostics screen that testers open over the game.
class ITesterGUIService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<ITesterGUIService>& type);

    engine::Delegate<bool> OnVisibilityChanged;
    engine::Delegate<> Hidden;

    // The overlay becomes visible a frame after Show.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    // For the document's host: fills a document that has just been shown.
    virtual void AttachToDocument(engine::Ref<engine::panels::Document> document) = 0;
    // One line of feedback, dropped while the overlay is hidden.
    virtual void DisplayStatus(const std::string& message) = 0;

    // The frame-rate graph. Its place is in fractions of the screen, from the top left corner.
    virtual void ShowFPSCounter() = 0;
    virtual void HideFPSCounter() = 0;
    virtual void PlaceFPSMarker(const std::string& description) = 0;
    virtual void SetFPSPosition(const engine::Rect& normalizedRect) = 0;
};

// Shows a line on the overlay's status line, if there is an overlay.
void DisplayStatus(const std::string& message);

}  // namespace Velmora::TesterGUI
