/*
 * Holds the overlay's class names and colours as compile-time constants, so that the code which
 * builds widgets does not repeat the literals. The class names are plain strings that the compiler
 * cannot check against the layout, so a change to one has to be made in both places.
 */
#pragma once

#include "engine/core/Math.h"

namespace Velmora::TesterGUI {

// The overlay's style classes, which assets/TesterGUI_Layout.panel gives their look, and its text colours.
struct UIStyles {
    static constexpr const char* confirmButton = "confirm-button";
    static constexpr const char* cancelButton = "cancel-button";
    // The string is what has to match the layout, and it often differs from the constant's name,
    // as here and in toggleClass.
    static constexpr const char* onClass = "onButton";
    static constexpr const char* offClass = "offButton";
    static constexpr const char* outputPanel = "output-panel";
    static constexpr const char* valueDescriptionClass = "valueDescription";
    static constexpr const char* valueCopyClass = "valueCopy";
    static constexpr const char* toggleClass = "toggleNested";
    static constexpr const char* dropdownFieldClass = "dropdownField";
    static constexpr const char* sliderClass = "sliderValue";
    static constexpr const char* sliderLabelClass = "sliderLabel";
    static constexpr const char* sliderValueClass = "sliderValueLabel";
    static constexpr const char* valueBoxClass = "valueBox";
    static constexpr const char* rowClass = "rowClass";
    static constexpr const char* statusBoxInactive = "boolStatusBox";
    static constexpr const char* statusBoxActive = "boolStatusBoxActive";
    static constexpr const char* roundedBox = "roundedBox";
    static constexpr const char* logRow = "logRow";
    static constexpr const char* logLabel = "logLabel";
    static constexpr const char* logContent = "logContent";
    static constexpr const char* dimText = "dimText";
    static constexpr const char* toolbarFoldout = "foldout-toolbar";
    static constexpr const char* subFoldout = "sub-foldout";
    // The class is called "warning" in the layout, though it is used under the name of the status
    // text.
    static constexpr const char* statusText = "warning";

    static constexpr float baseBgLuma = 0.14f;
    static constexpr engine::Color normalColor{1, 1, 1, 1};
    // Grey and also partly transparent, as the last component is the alpha.
    static constexpr engine::Color dimColor{0.7f, 0.7f, 0.7f, 0.7f};
    static constexpr engine::Color warningColor{1, 1, 0, 1};
    // Errors and exceptions have the same colour under two names, so either can be changed alone.
    static constexpr engine::Color errorColor{1, 0.2f, 0.4f, 1};
    static constexpr engine::Color exceptionColor{1, 0.2f, 0.4f, 1};
};

}  // namespace Velmora::TesterGUI
