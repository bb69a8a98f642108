/*
 * Builds labels and spacers for panel screens and gives them fixed looks. The small and header
 * labels start as a plain AddLabel and are restyled afterwards, so they accept a null content as
 * well. SetFontSize, SetColor and SetOpacity return what they were given, which lets calls be
 * nested.
 */
#include "sdk/foundation/visual/UIElementExtensions.h"

using namespace engine::panels;

namespace Velmora::Utility {

std::shared_ptr<Label> UIElementExtensions::AddLabel(Element* content, std::string label) {
    const auto made = std::make_shared<Label>(std::move(label));
    return content ? content->Add(made) : made;
}

std::shared_ptr<Label> UIElementExtensions::AddLabelSmall(Element* content, std::string label) {
    const auto made = AddLabel(content, std::move(label));
    // The font size is set on the inside because SetOpacity returns an Element, which SetFontSize
    // would not take.
    SetOpacity(SetFontSize(*made, SmallLabelFontSize), 0.65f);
    made->style.padding.left = made->style.padding.right = HorizontalPadding;
    return made;
}

std::shared_ptr<Label> UIElementExtensions::AddLabelHeader(Element* content, std::string label) {
    const auto made = AddLabel(content, std::move(label));
    SetFontSize(*made, HeaderLabelFontSize);
    return made;
}

ElementPtr UIElementExtensions::AddSpace(Element& content, int height) {
    const ElementPtr space = content.Add<Element>();
    space->style.height = static_cast<float>(height);
    return space;
}

void UIElementExtensions::MakeElementBubble(Element& content) {
    content.style.backgroundColor = {0.35f, 0.35f, 0.35f, 0.35f};
    SetBorderRadius(content, BubbleRoundness);
    SetPadding(content, 5);
    SetMargin(content, 5);
    content.style.clips = true;
    // Has to follow SetPadding, which sets all four sides: the box ends with 5 above and below,
    // and 4 at left and right.
    content.style.padding.left = content.style.padding.right = HorizontalPadding;
}

Label& UIElementExtensions::SetFontSize(Label& label, float size) {
    label.style.fontSize = size;
    return label;
}

Label& UIElementExtensions::SetColor(Label& label, engine::Color color) {
    label.style.color = color;
    return label;
}

Element& UIElementExtensions::SetOpacity(Element& element, float opacity) {
    element.style.opacity = opacity;
    return element;
}

}  // namespace Velmora::Utility
