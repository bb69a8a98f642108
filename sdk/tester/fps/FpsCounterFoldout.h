#pragma once

#include "sdk/foundation/testerui/ITesterGUIFoldout.h"

namespace Velmora::TesterGUI {

// The controls of the frame-rate graph.
class FpsCounterFoldout : public ITesterGUIFoldout {
public:
    std::string Name() const override { return "FPS Counter"; }
    void FillContent(IElementFactory& factory) override;
};

}  // namespace Velmora::TesterGUI
