#pragma once

#include "sdk/foundation/testerui/ITesterGUIFoldout.h"

namespace Velmora::TesterGUI::Sorvik {

// Sends a test event, and fetches the remote values into the console.
class FirebaseFoldout final : public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Firebase"; }
    void FillContent(IElementFactory& factory) override;
};

}  // namespace Velmora::TesterGUI::Sorvik
