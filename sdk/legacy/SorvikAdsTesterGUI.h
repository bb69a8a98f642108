#pragma once

#include "sdk/foundation/testerui/ITesterGUIFoldout.h"

namespace Velmora::TesterGUI {

// Shows and checks ads through the old facade.
class SorvikAdsTesterGUI : public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Advertisements Sorvik"; }
    void FillContent(IElementFactory& factory) override;
};

}  // namespace Velmora::TesterGUI
