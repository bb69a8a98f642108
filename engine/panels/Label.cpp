/*
 * Measures and draws text from the resolved style: measuring happens in panel units at scale 1,
 * drawing at the element's canvas scale.
 */
#include "engine/panels/Label.h"

#include "engine/draw/Batcher.h"

namespace engine::panels {

TextStyle Label::StyleAt(float scale) const {
    const Style& resolved = Resolved().style;
    return {.size = resolved.fontSize.value_or(0).value * scale,
            .bold = resolved.bold.value_or(false),
            .italic = resolved.italic.value_or(false),
            .align = resolved.textAlign.value_or(HorizontalAlign::Left),
            .wrap = resolved.wrapsText.value_or(true),
            .ellipsis = !resolved.wrapsText.value_or(true),
            .richText = richText};
}

Vec2 Label::MeasureContent(float width) const {
    unwrapped_.Set(text_, StyleAt(1));
    // An infinite width ends here, which gives the natural width. Otherwise the text is set again
    // within the given width.
    if (unwrapped_.Size().x <= width) return unwrapped_.Size();
    wrapped_.Set(text_, StyleAt(1), {width, TextLayout::kUnbounded});
    return wrapped_.Size();
}

void Label::DrawContent(Batcher& batcher) const {
    // Rounding must not make a text wrap that was measured to fit exactly.
    const Rect box = Resolved().inner.Expanded(0.05f);
    // Rounding up to sixteenths never narrows the box, and tiny size changes yield the same
    // bounds: 10.03 becomes 10.0625.
    drawn_.Set(text_, StyleAt(Resolved().scale), glm::ceil(box.Size() * 16.f) / 16.f);
    batcher.DrawText(drawn_, box, {.color = Resolved().style.color.value_or(Color::White())});
}

Button::Button(std::string text, std::function<void()> onClick) : Label(std::move(text)) {
    AddClass("button");
    clicked.Add(std::move(onClick));
}

}  // namespace engine::panels
