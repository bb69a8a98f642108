#pragma once

#include "sdk/foundation/testerui/IElementFactory.h"
#include "sdk/foundation/testerui/ITesterGUIFoldout.h"

namespace Velmora::TesterGUI {

// The mediation adapter's identifiers and adapters, and the mediation SDK's own checks.
class LevelPlayFoldout : public ITesterGUIFoldout {
public:
    std::string Name() const override { return "LevelPlay"; }
    void FillContent(IElementFactory& factory) override;
};

// Reaches below the controllers, to each single ad of the mediation. Hidden by default.
class LevelPlayDebugFoldout : public ITesterGUIFoldout {
public:
    static void Describe(engine::TypeBuilder<LevelPlayDebugFoldout>& type);

    std::string Name() const override { return "LevelPlay Debug"; }
    void FillContent(IElementFactory& factory) override;
};

}  // namespace Velmora::TesterGUI
