/*
 * Builds the value widgets and turns clicks, drags and keys into new values. Constructors add the
 * visible parts before setting a starting value, because that calls ShowValue, which writes to
 * those parts. User input ends in SetValue, which passes the value through Accept, shows it and
 * fires changed only if it differs.
 */
#include "engine/panels/Fields.h"

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/os/Clipboard.h"
#include "engine/panels/ScrollView.h"

namespace engine::panels {
namespace {

std::shared_ptr<Label> AddLabel(Element& parent, std::string_view classes, std::string text = {}) {
    auto label = parent.Add<Label>(std::move(text));
    label->AddClass(classes);
    return label;
}

}  // namespace

Toggle::Toggle(std::string text, bool value) : Field("field toggle", std::move(text)) {
    AddPart<Element>("toggle-track")->Add<Element>("toggle-knob");
    SetValueWithoutNotify(value);
}

TextField::TextField(std::string text, std::string value) : Field("field text-field", std::move(text)) {
    const ElementPtr box = AddPart<Element>("field-input text-input");
    input_ = box->Add<Label>();
    input_->richText = false;
    box->Add<Element>("text-caret");
    SetValueWithoutNotify(std::move(value));
}

void TextField::OnKeys() {
    // While Control is held nothing is typed or erased, so the letter of a shortcut does not land
    // in the text.
    if (Input::KeyHeld(Key::Control)) {
        if (Input::KeyDown(KeyOf('c'))) Clipboard::SetText(Value());
        if (Input::KeyDown(KeyOf('v'))) SetValue(Value() + Trim(Clipboard::Text(), "\r\n"));
        return;
    }
    if (Input::KeyDown(Key::Backspace) && !Value().empty()) {
        // Cut by code point, since dropping one byte of a multi-byte UTF-8 character would leave a
        // broken string.
        std::u32string characters = ToCodePoints(Value());
        characters.pop_back();
        SetValue(ToUtf8(characters));
    }
    SetValue(Value() + Input::TypedText());
}

Slider::Slider(std::string text, float low, float high)
    : Field("field slider", std::move(text)), low_(low), high_(high) {
    input_ = AddPart<Element>("field-input slider-input");
    fill_ = input_->Add<Element>("slider-track")->Add<Element>("slider-fill");
    fill_->Add<Element>("slider-knob");
    SetValueWithoutNotify(0);
}

void Slider::SetRange(float low, float high) {
    low_ = low;
    high_ = high;
    // Setting the same value again clamps it to the new bounds and redraws the fill even if the
    // number stays.
    SetValue(Value());
}

float Slider::Accept(float value) const {
    // std::clamp needs ordered bounds, hence the min and max: with low 10 and high 0, a 12 becomes
    // 10. NaN would pass through the clamp, so it turns into the low bound.
    return std::isnan(value) ? low_ : std::clamp(value, std::min(low_, high_), std::max(low_, high_));
}

void Slider::ShowValue() {
    fill_->style.width = Length::Percent(100 * InverseLerp(low_, high_, Value()));
}

void Slider::OnClick(Vec2 point) {
    const Geometry& input = input_->Resolved();
    if (input.rect.Expanded(8 * input.scale).Contains(point)) MoveTo(point.x, input.rect);
}

void Slider::OnDrag(Vec2 point, Vec2) {
    if (!draggedTrack_) draggedTrack_ = input_->Resolved().rect;
    MoveTo(point.x, *draggedTrack_);
}

// Snaps to steps that suit the range: for 0 to 50 the logarithm floors to 1, step is 10 and values
// move by 0.1. The 1e-6 keeps log10 from zero when the bounds are equal.
void Slider::MoveTo(float x, const Rect& track) {
    // Two decimals of the range are all that a finger can mean.
    const float step = std::pow(10.f, 2 - std::floor(std::log10(std::max(std::abs(high_ - low_), 1e-6f))));
    SetValue(std::round(Lerp(low_, high_, InverseLerp(track.min.x, track.max.x, x)) * step) / step);
}

DropdownField::DropdownField(std::string text, std::vector<std::string> choices, int index)
    : Field("field dropdown", std::move(text)), choices(std::move(choices)) {
    input_ = AddPart<Element>("field-input dropdown-input");
    current_ = AddLabel(*input_, "dropdown-text");
    AddLabel(*input_, "glyph dropdown-arrow", "▼");
    // An index outside the list leaves the value empty. The parameter of the same name has been
    // moved from, so this-> is needed.
    if (index >= 0 && index < std::ssize(this->choices)) SetValueWithoutNotify(this->choices[index]);
}

int DropdownField::Index() const {
    const auto found = std::ranges::find(choices, Value());
    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

void DropdownField::OnClick(Vec2) {
    const ElementPtr popup = Root().Add<Element>("dropdown-popup");
    popup->clicked.Add(popup.get(), &Element::RemoveFromParent);
    const auto list = popup->Add<ScrollView>();
    list->AddClass("dropdown-list");
    PlaceList(*list);
    for (const std::string& choice : choices) {
        const ElementPtr item = list->Add<Element>("dropdown-item");
        AddLabel(*item, "glyph dropdown-check", choice == Value() ? "✓" : "");
        AddLabel(*item, "dropdown-label", choice);
        item->clicked.Add(popup.get(), &Element::RemoveFromParent);
        // The choice is captured by copy, so the handler does not depend on the vector staying
        // unchanged while the list is open.
        item->clicked.Add(this, [this, choice] { SetValue(choice); });
    }
}

// Below the field or above it, wherever there is more room.
void DropdownField::PlaceList(Element& list) {
    const Geometry& screen = Root().Resolved();
    const Rect field = Resolved().rect;
    // Canvas y grows upwards, so max.y is the top edge. On a screen 600 high at scale 1, a field
    // from y 400 to 430 has 170 above and 400 below, so the list starts 600 - 400 = 200 from the
    // top, just under the field.
    const float above = (screen.rect.max.y - field.max.y) / screen.scale, below = field.min.y / screen.scale;
    list.style.offset.left = field.min.x / screen.scale;
    list.style.minWidth = field.Width() / screen.scale;
    list.style.maxHeight = std::max(above, below);
    (below >= above ? list.style.offset.top : list.style.offset.bottom) = screen.size.y - std::max(above, below);
}

Foldout::Foldout(std::string text, bool open) : Field("foldout", std::move(text)) {
    header_ = AddPart<Element>("foldout-header");
    header_->clicked.Add(this, [this] { SetValue(!Value()); });
    arrow_ = AddLabel(*header_, "glyph foldout-arrow");
    LabelElement()->AddClass("foldout-title");
    header_->Add(LabelElement());
    SetContent(AddPart<Element>("foldout-content"));
    SetValueWithoutNotify(open);
}

void Foldout::ShowValue() {
    arrow_->SetText(Value() ? "▼" : "▶");
    SetClass("checked", Value());
    Content().SetDisplayed(Value());
}

}  // namespace engine::panels
