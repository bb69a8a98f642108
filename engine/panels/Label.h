#pragma once

#include "engine/panels/Element.h"
#include "engine/text/TextLayout.h"

namespace engine::panels {

// A text, which may hold the engine's rich-text tags.
class Label : public Element {
public:
    explicit Label(std::string text = {}) : Element("label"), text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    bool richText = true;

private:
    TextStyle StyleAt(float scale) const;
    Vec2 MeasureContent(float width) const override;
    void DrawContent(Batcher& batcher) const override;
    std::string ShownText() const override { return richText ? TextLayout::PlainText(text_) : text_; }

    std::string text_;
    // Kept apart so that none of them has to be made again from frame to frame.
    mutable TextLayout unwrapped_, wrapped_, drawn_;
};

// A label that is meant to be clicked.
class Button : public Label {
public:
    explicit Button(std::string text = {}, std::function<void()> onClick = {});

private:
    bool WantsClicks() const override { return true; }
};

}  // namespace engine::panels
