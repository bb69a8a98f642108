#pragma once

#include "sdk/foundation/testerui/IElementFactory.h"
#include "sdk/foundation/testerui/ITesterGUIFoldout.h"

namespace Velmora::TesterGUI {

// Shows, loads and resets app-open ads, and counts down to the next that may show.
class AppOpenAdsTesterGUI : public ITesterGUIFoldout {
public:
    std::string Name() const override { return "App Open Ads"; }
    void FillContent(IElementFactory& factory) override;
};

// Each unit's parameters and its place in its patterns, and a purchase to simulate.
class PatternSelectorFoldout : public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Pattern Selector"; }
    void FillContent(IElementFactory& factory) override;
};

class UserJourneyFoldout : public ITesterGUIFoldout {
public:
    std::string Name() const override { return "User Journey"; }
    void FillContent(IElementFactory& factory) override;
};

class GoogleMobileAdsFoldout : public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Google Mobile Ads"; }
    void FillContent(IElementFactory& factory) override;
};

}  // namespace Velmora::TesterGUI
