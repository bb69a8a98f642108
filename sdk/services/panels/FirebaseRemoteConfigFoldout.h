#pragma once

#include "sdk/foundation/testerui/ITesterGUIFoldout.h"

namespace Velmora::Firebase {

// Fetches and lists the remote values, and switches the configured overrides for this installation.
class FirebaseRemoteConfigFoldout final : public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "Firebase Remote Config"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;
};

}  // namespace Velmora::Firebase
