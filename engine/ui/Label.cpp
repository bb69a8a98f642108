/*
 * Shows a text or a translated key, and measures it for layouts. Changes of text, key or type end
 * in ContentChanged, which drops the cached sizes and alerts the parent's layout; the measuring
 * methods fill the caches again when asked. The translator is shared by all labels.
 */
#include "engine/ui/Label.h"

#include <stdexcept>

#include "engine/core/Static.h"
#include "engine/draw/Batcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Theme.h"

namespace engine {
namespace {

constexpr float kSmallestType = 12;

Static<Label::Translator> translator;

std::optional<std::string> Translate(const std::string& key) {
    return *translator ? (*translator)(key) : key;
}

}  // namespace

void Label::SetTranslator(Translator translate) {
    translator = std::move(translate);
    Retranslate();
}

void Label::Retranslate() {
    for (const auto& label : Scene::FindAll<Label>()) {
        // An unknown key shows as itself here, where SetKey would throw, so one gap does not stop
        // the labels after it.
        if (!label->key_.empty()) label->Show(Translate(label->key_).value_or(label->key_));
    }
}

Label::Label() {
    format_.minSize = kSmallestType;
    format_.ellipsis = true;
    SetStyle(Theme::kBody);
}

void Label::SetText(std::string text) {
    key_.clear();
    Show(std::move(text));
}

void Label::SetKey(std::string key) {
    // The key is stored last, so a throw leaves the label as it was. An empty key only unties the
    // text, which stays.
    if (!key.empty()) {
        auto text = Translate(key);
        if (!text) throw std::invalid_argument("There is no text with the key \"" + key + "\"");
        Show(std::move(*text));
    }
    key_ = std::move(key);
}

void Label::SetStyle(std::string_view name) {
    const LabelStyle& style = Theme::GetLabel(name);
    format_.size = style.size;
    format_.bold = style.bold;
    format_.italic = style.italic;
    paint = style.paint;
    color = style.paint.color;
    ContentChanged();
}

void Label::SetFormat(const TextStyle& format) {
    if (std::exchange(format_, format) != format) ContentChanged();
}

void Label::SetFontSize(float size) {
    if (std::exchange(format_.size, size) != size) ContentChanged();
}

void Label::Show(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    ContentChanged();
}

void Label::ContentChanged() {
    // Only a label that a layout has measured can have moved anything.
    const bool measured = naturalWidth_ || wrappedSize_;
    naturalWidth_.reset();
    wrappedSize_.reset();
    // Nothing is measured yet in the constructor, so GetNode is not called from there.
    if (measured) Layout::SizeChanged(*GetNode());
}

float Label::PreferredWidth() const {
    // Rounded up, 40.2 to 41, so that a box of this width is not narrower than the text.
    if (!naturalWidth_) naturalWidth_ = std::ceil(TextLayout::Measure(text_, format_).x);
    return *naturalWidth_;
}

float Label::PreferredHeight(float width) const {
    // Only the latest width is remembered; another one measures again and replaces it.
    if (!wrappedSize_ || wrappedSize_->x != width) {
        wrappedSize_ = {width, std::ceil(TextLayout::Measure(text_, format_, width).y)};
    }
    return wrappedSize_->y;
}

bool Label::Overflows() const {
    layout_.Set(text_, format_, RectTransform::LocalRectOf(*GetNode()).Size());
    return layout_.Overflows();
}

void Label::Draw(Batcher& batcher, const Rect& rect, const CanvasState& state) const {
    if (text_.empty() || color.a <= 0) return;
    TextPaint current = paint;
    // Greying swaps the colour but keeps the label's own alpha, so a faded label stays faded.
    current.color = state.greyed ? Theme::GetLabel(Theme::kDisabled).paint.color.WithAlpha(color.a) : color;
    layout_.Set(text_, format_, rect.Size());
    batcher.DrawText(layout_, rect, current);
}

}  // namespace engine
