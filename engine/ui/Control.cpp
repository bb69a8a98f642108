/*
 * Works out whether a control may react, and what its state does to the look of its subtree.
 */
#include "engine/ui/Control.h"

namespace engine {
namespace {

constexpr float kSinkDepth = 4;
constexpr Color kPressedTint{0.9f, 0.9f, 0.9f, 1};

}  // namespace

bool Control::IsUsable() const {
    if (!interactable || !IsLive()) return false;
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const auto group = node->Find<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return true;
}

void Control::Affect(CanvasState& state) const {
    // Assigned even when null, so a usable control inside a greyed one clears the grey it
    // inherited.
    state.greyed = !interactable && greysOut ? GetNode().Get() : nullptr;
    if (pressed_ && sinks && interactable) {
        state.sink = kSinkDepth;
        state.tint = state.tint * kPressedTint;
    }
}

}  // namespace engine
