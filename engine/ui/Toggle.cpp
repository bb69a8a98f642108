/*
 * Stores a switch's state before raising onChange, so listeners already see the new one; a click
 * flips it only while the control is usable.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    SetOnSilently(on);
    onChange(on);
}

void Toggle::SetOnSilently(bool on) {
    on_ = on;
    if (!GetNode()) return;
    if (const auto mark = GetNode()->FindChild("On")) mark->SetActive(on);
    if (const auto mark = GetNode()->FindChild("Off")) mark->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) SetOn(!on_);
}

}  // namespace engine
