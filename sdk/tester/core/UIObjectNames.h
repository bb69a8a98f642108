/*
 * Holds the element names as plain constants, shared by the code that searches the layout.
 * StatusDisplayer looks up StatusBar, for example, and goes without a label if no element matches,
 * so a name must equal the layout's exactly.
 */
#pragma once

namespace Velmora::TesterGUI {

// The elements that the overlay looks for in its layout.
struct UIObjectNames {
    static constexpr const char* Background = "background";
    static constexpr const char* StatusBar = "statusBar";
    static constexpr const char* ConsolePosSliderName = "ConsolePosSlider";
    static constexpr const char* ScreenScaleSliderName = "ScreenScaleSlider";
    static constexpr const char* ToolbarPanelName = "ToolbarPanel";
    static constexpr const char* CloseButtonName = "CloseButton";
    static constexpr const char* OutputPanelName = "OutputPanel";
    static constexpr const char* AppHeaderLabel = "appHeader";
    static constexpr const char* EventSystemActiveWarning = "EventSystemActive";
};

}  // namespace Velmora::TesterGUI
