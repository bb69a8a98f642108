#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace game {

// Types a text into a label, character by character, each time it is shown.
class TextTypingEffect final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TextTypingEffect>& type);

    void StartAnimateText(engine::Ref<engine::Label> textComponent, std::string mainText);
    engine::Routine ShowText(engine::Ref<engine::Label> textComponent, std::string mainText);
    // `fullText`, into the label on this node.
    engine::Routine ShowText();

    float speed = 0.1f;               // seconds for each character
    engine::Ref<engine::Label> Text;  // the label on this node, unless it is set
    std::string localizactionStr;     // the text's key
    std::string fullText, currentText;

private:
    void OnEnable() override;
};

}  // namespace game
