#pragma once

#include "sdk/foundation/testerui/ITesterGUIFoldout.h"

namespace Velmora::BusinessLogic {

// The trackers' latest events, and buttons that send made-up ones through them.
class BusinessLogicFoldout final : public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "Business Logic"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;
};

}  // namespace Velmora::BusinessLogic
