#pragma once

#include "sdk/foundation/testerui/ITesterGUIFoldout.h"

namespace Velmora::TesterGUI {

// Facts about the build and the device.
class BasicAppInfoFoldout : public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Basic App Info"; }
    void FillContent(IElementFactory& factory) override;
};

// Wipes saved data, crashes, quits, or starts the SDK anew.
class CleanupFoldout : public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Cleanup"; }
    void FillContent(IElementFactory& factory) override;
};

// A slider for each ICustomParameter in the scene. It hides itself when there is none.
class CustomParameters : public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Custom Params"; }
    void FillContent(IElementFactory& factory) override;
};

}  // namespace Velmora::TesterGUI
