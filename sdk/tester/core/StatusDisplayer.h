#pragma once

#include "engine/panels/Document.h"
#include "engine/panels/Label.h"

namespace Velmora::TesterGUI {

// The overlay's status line, on which a message starts bright and fades within half a second.
class StatusDisplayer : public engine::Object {
public:
    explicit StatusDisplayer(const engine::panels::Document& document);

    void DisplayStatus(const std::string& message);

private:
    bool StepFade();

    std::shared_ptr<engine::panels::Label> statusLabel_;
    float fadePhase_ = 1;
};

}  // namespace Velmora::TesterGUI
