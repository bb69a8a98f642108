/*
 * Holds components that clean up their own effect nodes. One fades and rises on a fixed schedule
 * and then destroys its node; the other polls a particle system and destroys the node once no
 * particles are left.
 */
#include "game/presentation/feedback/SelfRemoval.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

using namespace engine;

void MoveAndDestroyParticle::Describe(TypeBuilder<MoveAndDestroyParticle>& type) {
    type.Field("image", &MoveAndDestroyParticle::image).Field("text", &MoveAndDestroyParticle::text);
}

void MoveAndDestroyParticle::OnStart() {
    // Runs before the rise, which changes only y, so the sideways correction lasts.
    KeepOnScreen();
    Tween::Fade(image, 0, 0.35f);
    Tween::Fade(text, 0, 0.35f);
    Tween::MoveLocalY(GetNode(), GetNode()->LocalPosition().y + 100, 0.4f);
    // Just after the rise of 0.4 seconds and the fades of 0.35 have ended.
    GetNode()->DestroyAfter(0.41f);
}

void MoveAndDestroyParticle::KeepOnScreen() const {
    constexpr float kMargin = 8;
    Layout::ForceRebuild(GetNode());
    const Rect rect = RectTransform::CanvasRectOf(*GetNode()).Expanded(kMargin);
    // A left edge at -4 becomes -12 with the margin, so the node moves right by 12 and ends 8
    // inside the screen. An overrun on the right gives a negative shift, and a node that fits
    // gives 0.
    const float shift = std::max(0.f, -rect.min.x) - std::max(0.f, rect.max.x - Screen::kWidth);
    GetNode()->SetPosition(GetNode()->Position() + kRight * shift);
}

void ParticleAutoDestroy::Describe(TypeBuilder<ParticleAutoDestroy>& type) {
    type.Field("iscalled", &ParticleAutoDestroy::iscalled)
        .Method("DestoryParticle", &ParticleAutoDestroy::DestoryParticle);
}

void ParticleAutoDestroy::DestoryParticle() {
    GetNode()->Destroy();
}

void ParticleAutoDestroy::OnEnable() {
    // With iscalled set there is no watch, and the node stays until DestoryParticle is called.
    if (!iscalled && GetNode()->Find<ParticleSystem>()) StartRoutine(Watch());
}

Routine ParticleAutoDestroy::Watch() {
    const Ref<ParticleSystem> particles = GetNode()->Get<ParticleSystem>();
    // Waits before the first check, which gives the system time to emit. The loop also ends if the
    // particle system itself is gone.
    do {
        co_await Seconds(0.1f);
    } while (particles && particles->IsAlive());
    DestoryParticle();
}

}  // namespace game
