/*
 * Runs small looping tweens and routines that move, tint or scale interface nodes. Most effects
 * start when enabled and keep a handle to their tween or routine, so that they can be stopped and
 * the node put back.
 */
#include "game/presentation/effects/Highlights.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/state/DataManager.h"

namespace game {

using namespace engine;

namespace {

// Resets the scale first, so that a swell cut off half way doesn't become the new low point of the
// next one.
Tween Swell(const Ref<Node>& node, float seconds) {
    node->SetLocalScale(Vec3(1));
    return Tween::Scale(node, {1.1f, 1.1f, 1}, seconds).PingPong();
}

}  // namespace

void ButtonShineEffect::Describe(TypeBuilder<ButtonShineEffect>& type) {
    type.Field("XMin", &ButtonShineEffect::XMin)
        .Field("XMax", &ButtonShineEffect::XMax)
        .Field("time", &ButtonShineEffect::time)
        .Field("IsDisableAfterOne", &ButtonShineEffect::IsDisableAfterOne)
        .Method("ButtonShine", &ButtonShineEffect::ButtonShine)
        .Method("Disable", &ButtonShineEffect::Disable);
}

void ButtonShineEffect::OnEnable() {
    if (DataManager::Instance()->IsLowEndMode) return Remove();
    StartRoutine(ShineWhenUsable());
}

// Waits up to 1.5 seconds at random before each check, which also keeps several buttons from
// shining in step. While the button looks disabled it draws a new wait and checks again.
Routine ButtonShineEffect::ShineWhenUsable() {
    do {
        co_await Seconds(Random::Range(0.f, 1.5f));
    } while (LooksDisabled());
    ButtonShine();
}

void ButtonShineEffect::ButtonShine() {
    const Ref<Node> shine = GetNode();
    shine->SetLocalPosition({XMin, shine->LocalPosition().y, 0});
    sweep_.Cancel();
    sweep_ = Tween::MoveLocalX(shine, XMax, time).Ease(Easing::OutExpo);
    // Either one sweep that ends in Disable, or a sweep that repeats from XMin.
    IsDisableAfterOne ? sweep_.OnComplete(this, &ButtonShineEffect::Disable) : sweep_.Loop();
}

void ButtonShineEffect::Disable() {
    if (GetNode()->Active() && !LooksDisabled()) Remove();
}

// Both parts are optional on the parent: without an image or a button, that test counts as not
// disabled.
bool ButtonShineEffect::LooksDisabled() const {
    const Ref<Image> face = GetNode()->Parent()->Find<Image>();
    const Ref<Button> button = GetNode()->Parent()->Find<Button>();
    return (face && Contains(face->sprite.Name(), "Disable")) || (button && !button->interactable);
}

// The mask sits on the parent, so destroying this node alone would leave it behind.
void ButtonShineEffect::Remove() {
    if (const Ref<Mask> mask = GetNode()->Parent()->Find<Mask>()) mask->Destroy();
    GetNode()->Destroy();
}

void FadeInOut::Describe(TypeBuilder<FadeInOut>& type) {
    type.Field("speed", &FadeInOut::speed).Field("IsYellowColor", &FadeInOut::IsYellowColor);
}

// Reads the label's own colour before any fade has touched it; OnDisable relies on that to restore
// it.
void FadeInOut::OnCreate() {
    col = IsYellowColor ? Color::Hex(0xFAEA37) : GetNode()->Get<Label>()->color;
}

void FadeInOut::OnDisable() {
    loop_.Stop();
    fade_.Cancel();
    // Stopped half way, the text would stay faint.
    GetNode()->Get<Label>()->color = IsYellowColor ? Color::White() : col;
}

Routine FadeInOut::Loop() {
    const Ref<Label> label = GetNode()->Get<Label>();
    while (true) {
        co_await Seconds(3 * speed);
        fade_ = Tween::Tint(label, col.WithAlpha(0), speed);
        co_await Seconds(speed);
        fade_ = Tween::Tint(label, col.WithAlpha(1), 2 * speed);
    }
}

void SearchIconAnimator::Describe(TypeBuilder<SearchIconAnimator>& type) {
    type.Field("radius", &SearchIconAnimator::radius)
        .Field("tiltAngle", &SearchIconAnimator::tiltAngle)
        .Field("loopDuration", &SearchIconAnimator::loopDuration)
        .Method("Play", &SearchIconAnimator::Play)
        .Method("Stop", &SearchIconAnimator::Stop);
}

void SearchIconAnimator::Play() {
    // Angles 0 and 360 give the same pose, so the loop has no visible seam. The check keeps a
    // second call from starting a rival tween.
    if (!tween.IsRunning())
        tween = Tween::Value(this, 0, 360, loopDuration, [this](float angle) { SetAngle(angle); }).Loop();
}

void SearchIconAnimator::Stop() {
    tween.Cancel();
    GetNode()->SetLocalPosition(basePos);
    GetNode()->SetLocalRotation(kNoRotation);
}

// The ellipse is 0.6 times as high as it is wide. With radius 6 and tiltAngle 12, 0 degrees puts
// the icon 6 to the right and untilted, and 90 degrees puts it 3.6 up with the full 12-degree
// tilt.
void SearchIconAnimator::SetAngle(float angle) {
    const float radians = glm::radians(angle);
    GetNode()->SetLocalPosition(basePos + Vec3(std::cos(radians), std::sin(radians) * 0.6f, 0) * radius);
    GetNode()->SetLocalEuler({0, 0, std::sin(radians) * tiltAngle});
}

void ZoomInOut::Describe(TypeBuilder<ZoomInOut>& type) {
    type.Field("speed", &ZoomInOut::speed);
}

void ZoomInOut::OnStart() {
    Swell(GetNode(), speed);
}

void HandAnim::OnEnable() {
    pulse_ = Swell(GetNode(), 0.3f);
}

}  // namespace game
