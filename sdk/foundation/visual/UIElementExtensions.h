#pragma once

#include <memory>
#include <string>

#include "engine/panels/Label.h"

namespace Velmora::Utility {

// Makes labels and spacers, and sets groups of style properties in one call, for screens built of panels.
class UIElementExtensions {
    using Element = engine::panels::Element;
    using Label = engine::panels::Label;

public:
    static constexpr int BubbleRoundness = 5;
    static constexpr int HorizontalPadding = 4;
    static constexpr int HeaderLabelFontSize = 16;
    static constexpr int SmallLabelFontSize = 10;

    // With no content, the label is attached nowhere.
    static std::shared_ptr<Label> AddLabel(Element* content, std::string label);
    static std::shared_ptr<Label> AddLabelSmall(Element* content, std::string label);
    static std::shared_ptr<Label> AddLabelHeader(Element* content, std::string label);
    static engine::panels::ElementPtr AddSpace(Element& content, int height);
    // A translucent grey box with round corners, which clips what is in it.
    static void MakeElementBubble(Element& content);

    static Label& SetFontSize(Label& label, float size);
    static Label& SetColor(Label& label, engine::Color color);
    static Element& SetOpacity(Element& element, float opacity);

    // All four sides, or corners.
    static void SetBorder(Element& element, int width) { SetBorderWidth(element, static_cast<float>(width)); }
    static void SetBorderWidth(Element& element, float width) { element.style.borderWidth = width; }
    static void SetBorderColor(Element& element, engine::Color color) { element.style.borderColor = color; }
    static void SetBorderRadius(Element& element, int radius) {
        element.style.borderRadius = static_cast<float>(radius);
    }
    static void SetPadding(Element& element, int padding) { element.style.padding = static_cast<float>(padding); }
    static void SetMargin(Element& element, int margin) { element.style.margin = static_cast<float>(margin); }
};

}  // namespace Velmora::Utility
