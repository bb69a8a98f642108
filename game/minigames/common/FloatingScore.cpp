/*
 * Shows a short text over a point, fades it in, then lets it rise, shrink and fade out before its
 * node is destroyed. All tweens are queued at once, and the delay alone puts them in order.
 */
#include "game/minigames/common/FloatingScore.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tween.h"

namespace Pendrel {

using namespace engine;

void FloatingScore::Show(std::string text, Vec3 position) {
    constexpr float kStay = 0.5f;
    const Ref<Node> node = GetNode();
    const auto label = node->Get<WorldText>();
    label->text = std::move(text);
    node->SetPosition(position + kUp);

    const auto fade = [label](float alpha) { label->color.a = label->outlineColor.a = alpha; };
    // Clear from the start, so the text does not flash before the first tween step.
    fade(0);
    Tween::Value(node, 0, 1, fadeSeconds_, fade).Ease(Easing::InExpo);
    // The delay counts from the call, not from the end of the fade-in. With a fade of 0.3 the text
    // is full from 0.3 to 0.5 and gone at 0.8.
    Tween::Value(node, 1, 0, fadeSeconds_, fade).Ease(Easing::InExpo).Delay(kStay);
    Tween::Scale(node, 0.7f, fadeSeconds_).Ease(Easing::InOutElastic).Delay(kStay);
    Tween::MoveY(node, position.y + 2, fadeSeconds_).Ease(Easing::OutExpo).Delay(kStay).OnComplete([node] {
        node->Destroy();
    });
}

std::string ComboText(int points, int combo) {
    return combo > 1 ? Format("{0}x{1}", points, combo) : ToText(points);
}

}  // namespace Pendrel
