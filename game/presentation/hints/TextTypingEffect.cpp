/*
 * Types a text into a label from a routine that adds one code point per step. OnEnable looks the
 * text up by its key and uses the label that is set or else the node's own, while StartAnimateText
 * takes both from its caller.
 */
#include "game/presentation/hints/TextTypingEffect.h"

#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "game/presentation/text/LocalizationManager.h"

namespace game {

using namespace engine;

void TextTypingEffect::Describe(TypeBuilder<TextTypingEffect>& type) {
    type.Field("speed", &TextTypingEffect::speed)
        .Field("Text", &TextTypingEffect::Text)
        .Field("localizactionStr", &TextTypingEffect::localizactionStr);
}

void TextTypingEffect::OnEnable() {
    fullText = GetText(localizactionStr);
    StartRoutine(Text ? ShowText(Text, fullText) : ShowText());
}

void TextTypingEffect::StartAnimateText(Ref<Label> textComponent, std::string mainText) {
    StartRoutine(ShowText(std::move(textComponent), std::move(mainText)));
}

Routine TextTypingEffect::ShowText(Ref<Label> textComponent, std::string mainText) {
    // Cutting the UTF-8 bytes themselves could split a character in two.
    const std::u32string characters = ToCodePoints(mainText);
    // Takes one step more than there are characters, since the first writes an empty text: "abc"
    // at 0.1 seconds is complete after 0.3.
    for (size_t typed = 0; typed <= characters.size(); ++typed) {
        currentText = ToUtf8(characters.substr(0, typed));
        textComponent->SetText(currentText);
        co_await Seconds(speed);
    }
}

Routine TextTypingEffect::ShowText() {
    return ShowText(GetNode()->Get<Label>(), fullText);
}

}  // namespace game
