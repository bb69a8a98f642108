/*
 * Animates a slot's picture from a raised, widened and brightened state back to the resting fit
 * and tint that OnCreate stored.
 */
#include "game/state/view/SlotArrival.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace game {
namespace {

constexpr float kSeconds = 0.7f;
constexpr float kDropHeight = 0.13f;
constexpr float kExtraWidth = 0.9f;
constexpr float kExtraBrightness = 2.2f;

}  // namespace

void SlotArrival::Play(engine::Node& slot) {
    if (const auto running = slot.Find<SlotArrival>()) {
        // Only the clock is set back: a second component would take the half-played look for the
        // resting one.
        running->progress_ = 0;
    } else if (slot.Find<engine::MeshRenderer>()) {
        slot.Add<SlotArrival>();
    }
}

void SlotArrival::OnCreate() {
    const auto renderer = GetNode()->Get<engine::MeshRenderer>();
    restingFit_ = renderer->Fit();
    restingTint_ = renderer->Tint();
    Show();
}

void SlotArrival::OnUpdate() {
    // The cap lets the last Show land exactly on the resting values, and makes the test for 1 come
    // true.
    progress_ = std::min(progress_ + engine::Time::Delta() / kSeconds, 1.f);
    Show();
    if (progress_ == 1) Destroy();
}

void SlotArrival::Show() const {
    const float left = 1 - progress_;
    // Halfway, fall is only 0.0625 and the width 1.06, while the brightness is still 1.55.
    const float fall = left * left * left * left;
    const float width = 1 + kExtraWidth * fall;
    const float brightness = 1 + kExtraBrightness * left * left;
    const auto renderer = GetNode()->Get<engine::MeshRenderer>();
    renderer->SetFit(glm::translate(engine::Mat4(1), {0, 0, kDropHeight * fall}) *
                     glm::scale(restingFit_, {width, width, 1}));
    renderer->SetTint(restingTint_ * engine::Color{brightness, brightness, brightness});
}

}  // namespace game
