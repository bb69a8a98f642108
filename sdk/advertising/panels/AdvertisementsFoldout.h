#pragma once

#include "sdk/foundation/testerui/IElementFactory.h"
#include "sdk/foundation/testerui/ITesterGUIFoldout.h"

namespace Velmora::TesterGUI {

// For each ad unit: its buttons, a log of what they brought, and the live state of its providers.
class AdvertisementsFoldout : public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Advertisements Tester"; }
    void FillContent(IElementFactory& factory) override;
};

}  // namespace Velmora::TesterGUI
