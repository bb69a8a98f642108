// The whole vocabulary of docs/interface.md, in one place.
#include "engine/ui/RegisterTypes.h"

#include <fmt/format.h>

#include "engine/reflect/TextValues.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Pager.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// Turns a place name, or two numbers, into shares of a rectangle with y pointing up. Text that is
// empty or starts with a letter must be a known name, and throws with a hint if it is not;
// anything else is read as a vector.
Vec2 ParsePlace(std::string_view name) {
    static constexpr std::pair<std::string_view, Vec2> kPlaces[] = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
    for (const auto& [known, place] : kPlaces) {
        if (name == known) return place;
    }
    if (name.empty() || std::isalpha(static_cast<unsigned char>(name[0]))) {
        throw std::invalid_argument(fmt::format("'{}' is not a place such as center, top or bottom-left", name));
    }
    return ReadText<Vec2>(name);
}

// Accepts "stretch", a place name, four numbers (the minimum, then the maximum) or two numbers for
// a single point. The first two forms set the pivot as well: "bottom-right" puts the node's own
// bottom right corner on its parent's, with anchors and pivot at (1, 0). Numbers leave the pivot
// as it was.
void SetAnchor(RectTransform& rect, std::string_view text) {
    if (text == "stretch") {
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetPivot({0.5f, 0.5f});
    } else if (text.empty() || std::isalpha(static_cast<unsigned char>(text[0]))) {
        const Vec2 place = ParsePlace(text);
        rect.SetAnchors(place, place);
        rect.SetPivot(place);
    } else if (const auto numbers = ParseNumbers(text); numbers.size() == 4) {
        // "0 0 1 0.5" stretches the node over the lower half of its parent.
        rect.SetAnchors({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
    } else {
        // Both anchors get the same point, so the node does not stretch and keeps a size of its
        // own.
        rect.SetAnchors(ParsePlace(text), ParsePlace(text));
    }
}

// Sets both alignments from one place. Doubling and rounding maps 0, 0.5 and 1 to 0, 1 and 2, so
// the casts rely on the enumerators running from left to right and from top to bottom. Places
// count y upwards, hence the 1 - y: "top" has y = 1 and gives 0, "bottom" gives 2. Clamping keeps
// numbers outside 0 to 1 from producing a value beyond the enumerators.
void AlignText(Label& label, std::string_view name) {
    const Vec2 place = ParsePlace(name);
    TextStyle format = label.Format();
    format.align = static_cast<HorizontalAlign>(std::lround(Clamp01(place.x) * 2));
    format.verticalAlign = static_cast<VerticalAlign>(std::lround(Clamp01(1 - place.y) * 2));
    label.SetFormat(format);
}

// One number serves all four sides; two are the sides and then the ends, so "8 4" gives 8 at left
// and right and 4 at top and bottom; four go round from the left. Any other count throws.
Insets ParseInsets(std::string_view text) {
    const auto n = ParseNumbers(text);
    if (n.size() == 1) return {n[0], n[0], n[0], n[0]};
    if (n.size() == 2) return {n[0], n[1], n[0], n[1]};
    if (n.size() == 4) return {n[0], n[1], n[2], n[3]};
    throw std::invalid_argument(fmt::format("'{}' is not 'all', 'sides ends' or 'left top right bottom'", text));
}

// A member of a member, as a property of the component.
template <auto Outer, auto Inner, class T>
void Nested(TypeBuilder<T>& type, std::string_view name) {
    using V = std::decay_t<decltype(std::declval<T&>().*Outer.*Inner)>;
    // Both member pointers are template arguments, so the lambdas need no captures. The setter
    // writes straight into the inner member and calls nothing on the component, which suits only
    // members that need no notice of a change.
    type.Property(
        name, [](T& self) { return self.*Outer.*Inner; }, [](T& self, V value) { self.*Outer.*Inner = value; });
}

template <auto Member>
void FormatProperty(TypeBuilder<Label>& type, std::string_view name) {
    using V = std::decay_t<decltype(TextStyle().*Member)>;
    // Unlike Nested, this goes through the label's own accessors, so the label learns of the
    // change.
    type.Property(
        name, [](Label& label) { return label.Format().*Member; },
        [](Label& label, V value) {
            // The whole style is copied, changed in one member and handed back, which keeps the
            // values that other properties have set.
            TextStyle format = label.Format();
            format.*Member = value;
            label.SetFormat(format);
        });
}

}  // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    using Self = RectTransform;
    // A name or "stretch" given as "anchor" also moves the pivot, so a "pivot" of its own lasts
    // only if it is applied afterwards. These two take text and have no getter; "anchorMin",
    // "anchorMax" and "pivotPoint" are the same values as plain vectors that can be read back.
    // "width" and "height" each keep the other half of the wanted size.
    type.Property("anchor", [](Self& self, std::string_view text) { SetAnchor(self, text); })
        .Property("anchorMin", &Self::AnchorMin, [](Self& self, Vec2 min) { self.SetAnchors(min, self.anchorMax_); })
        .Property("anchorMax", &Self::AnchorMax, [](Self& self, Vec2 max) { self.SetAnchors(self.anchorMin_, max); })
        .Property("pivot", [](Self& self, std::string_view text) { self.SetPivot(ParsePlace(text)); })
        .Property("pivotPoint", &Self::Pivot, &Self::SetPivot)
        .Property("pos", &Self::SetAnchoredPosition)
        .Property("size", &Self::WantedSize, &Self::SetSize)
        .Property("width", &Self::SetWidth)
        .Property("height", &Self::SetHeight)
        .Property("inset", &Self::GetInsets, &Self::SetInsets)
        .Property("grow", &Self::Grow, &Self::SetGrow)
        .Property("ignoreLayout", &Self::IgnoresLayout, &Self::SetIgnoresLayout);
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Requires<RectTransform>()
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("independent", &Canvas::independent);
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksTaps", &CanvasGroup::blocksTaps);
}

void Mask::Describe(TypeBuilder<Mask>& type) {
    type.Requires<RectTransform>();
}

void Layout::Describe(TypeBuilder<Layout>& type) {
    // "align" and "alignPoint" write the same member, one from a place name or numbers and the
    // other as a vector, so the later one wins.
    type.Requires<RectTransform>()
        .Field("padding", &Layout::padding)
        .Field("spacing", &Layout::spacing)
        .Property("align", [](Layout& self, std::string_view text) { self.align = ParsePlace(text); })
        .Field("alignPoint", &Layout::align)
        .Field("fit", &Layout::fit);
}

void Row::Describe(TypeBuilder<Row>& type) {
    // The base named here is Layout, not LinearLayout, which has no description of its own and no
    // public fields to add.
    type.Base<Layout>();
}

void Column::Describe(TypeBuilder<Column>& type) {
    type.Base<Layout>();
}

void Grid::Describe(TypeBuilder<Grid>& type) {
    // Padding, spacing, alignment and fit come from Layout's description.
    type.Base<Layout>().Field("cell", &Grid::cell).Field("columns", &Grid::columns);
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Requires<RectTransform>().Field("color", &Graphic::color).Field("hitTest", &Graphic::hitTest);
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("keepAspect", &Image::keepAspect)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillMode", &Image::fillMode)
        .Field("greyscale", &Image::greyscale)
        .Field("additive", &Image::additive);
}

void Box::Describe(TypeBuilder<Box>& type) {
    type.Base<Image>().Property("style", &Box::SetStyle);
    // The names are shorter than the members: "border" is a width, while "shadow" is a colour.
    // Each property changes one member of look and leaves the rest of it alone.
    Nested<&Box::look, &BoxStyle::fill>(type, "fill");
    Nested<&Box::look, &BoxStyle::fillBottom>(type, "fillBottom");
    Nested<&Box::look, &BoxStyle::radius>(type, "radius");
    Nested<&Box::look, &BoxStyle::borderWidth>(type, "border");
    Nested<&Box::look, &BoxStyle::borderColor>(type, "borderColor");
    Nested<&Box::look, &BoxStyle::shadowColor>(type, "shadow");
    Nested<&Box::look, &BoxStyle::shadowBlur>(type, "shadowBlur");
    Nested<&Box::look, &BoxStyle::shadowOffset>(type, "shadowOffset");
}

void Label::Describe(TypeBuilder<Label>& type) {
    type.Base<Graphic>()
        .Property("text", &Label::Text, &Label::SetText)
        .Property("key", &Label::TextKey, &Label::SetKey)
        .Property("style", &Label::SetStyle)
        .Property("align", [](Label& label, std::string_view name) { AlignText(label, name); });
    // "align" above sets both directions at once; "horizontalAlign" and "verticalAlign" set one
    // each and keep the other.
    FormatProperty<&TextStyle::size>(type, "fontSize");
    FormatProperty<&TextStyle::minSize>(type, "minSize");
    FormatProperty<&TextStyle::bold>(type, "bold");
    FormatProperty<&TextStyle::italic>(type, "italic");
    FormatProperty<&TextStyle::align>(type, "horizontalAlign");
    FormatProperty<&TextStyle::verticalAlign>(type, "verticalAlign");
    FormatProperty<&TextStyle::wrap>(type, "wrap");
    FormatProperty<&TextStyle::ellipsis>(type, "ellipsis");
    FormatProperty<&TextStyle::lineSpacing>(type, "lineSpacing");
    FormatProperty<&TextStyle::richText>(type, "richText");
    // The paint is a plain member and so is written in place, without SetFormat. As with a box,
    // "outline" is a width and "shadow" a colour.
    Nested<&Label::paint, &TextPaint::outlineWidth>(type, "outline");
    Nested<&Label::paint, &TextPaint::outlineColor>(type, "outlineColor");
    Nested<&Label::paint, &TextPaint::shadowColor>(type, "shadow");
    Nested<&Label::paint, &TextPaint::shadowOffset>(type, "shadowOffset");
}

void PointerTrigger::Describe(TypeBuilder<PointerTrigger>& type) {
    type.Requires<RectTransform>()
        .Field("onDown", &PointerTrigger::onDown)
        .Field("onUp", &PointerTrigger::onUp)
        .Field("onClick", &PointerTrigger::onClick)
        .Field("onBeginDrag", &PointerTrigger::onBeginDrag)
        .Field("onDrag", &PointerTrigger::onDrag)
        .Field("onEndDrag", &PointerTrigger::onEndDrag);
}

void Control::Describe(TypeBuilder<Control>& type) {
    type.Requires<RectTransform>()
        .Field("interactable", &Control::interactable)
        .Field("sinks", &Control::sinks)
        .Field("greysOut", &Control::greysOut);
}

void Button::Describe(TypeBuilder<Button>& type) {
    // The delegate is called onClick in code but "onTap" in files; the node attribute registered
    // below uses the latter name.
    type.Base<Control>().Field("onTap", &Button::onClick);
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    // on_ is bound directly, with no setter named, although it is not under its plain name in
    // code.
    type.Base<Control>().Field("on", &Toggle::on_).Field("onChange", &Toggle::onChange);
}

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Control>()
        .Field("min", &Slider::min_)
        .Field("max", &Slider::max_)
        .Field("value", &Slider::value_)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("onChange", &Slider::onChange);
}

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Requires<RectTransform, Mask>()
        .Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("interactable", &ScrollView::interactable)
        .Field("onScroll", &ScrollView::onScroll);
}

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    type.Field("dragThreshold", &EventSystem::dragThreshold);
}

// Teaches the registry to read colours, insets and sprites from text, then adds the component
// types. The Insets reader is what lets "padding" and "inset" take one, two or four numbers.
// Control is not added itself; Button, Toggle and Slider name it as their base.
void RegisterInterfaceTypes(TypeRegistry& registry) {
    registry.Reader<Color>(&Theme::GetColor).Reader<Insets>(&ParseInsets).Reader<Sprite>(&Sprite::Load);
    registry.Add<Canvas, CanvasGroup, Mask, EventSystem, Layout, Row, Column, Grid>()
        .Add<Graphic, CanvasParticles, Image, Box, Label, Toggle, Slider, ScrollView, Pager, PopIn, Spin>()
        .NodeAttributes<RectTransform>(
            {"anchor", "pivot", "pos", "size", "width", "height", "inset", "grow", "ignoreLayout"})
        .NodeAttributes<Button>({"onTap"})
        .NodeAttributes<PointerTrigger>({"onDown", "onUp"});
}

}  // namespace engine
