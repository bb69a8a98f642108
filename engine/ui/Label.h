#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

// A text, given as it is or by a key that follows the language. It wraps, and shrinks until it fits its rectangle.
class Label final : public Graphic, public Measurable {
public:
    // Gives nothing for a key that does not exist.
    using Translator = std::function<std::optional<std::string>(std::string_view key)>;

    static void Describe(TypeBuilder<Label>& type);
    // Without a translator a key shows as itself.
    static void SetTranslator(Translator translator);
    // Makes every label that has a key read its text again, after a change of language.
    static void Retranslate();

    Label();

    // Setting a text drops the key. Setting a key that the translator does not know throws.
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    const std::string& TextKey() const { return key_; }
    void SetKey(std::string key);

    // Takes the type and colour of one of the theme's label styles. Throws if there is none of that name.
    void SetStyle(std::string_view name);
    const TextStyle& Format() const { return format_; }
    void SetFormat(const TextStyle& format);
    float FontSize() const { return format_.size; }
    void SetFontSize(float size);

    // Outline, shadow and how many characters show. Its colour is not used: the label's own is.
    TextPaint paint;

    // Whether the text is too large for the rectangle even at its smallest size.
    bool Overflows() const;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(Batcher& batcher, const Rect& rect, const CanvasState& state) const override;

private:
    void Show(std::string text);
    void ContentChanged();

    std::string text_;
    std::string key_;
    TextStyle format_;

    mutable TextLayout layout_;
    mutable std::optional<float> naturalWidth_;
    // The last width asked about, and the height that the text needs at it.
    mutable std::optional<Vec2> wrappedSize_;
};

}  // namespace engine
