/*
 * Keeps background objects moving without input: steady turns, blinking lights, varied clip speeds
 * and passing meteors. The turning components work each frame and scale by the frame time, so
 * their speed doesn't depend on the frame rate. The others run on timers or a routine.
 */
#include "game/presentation/effects/Scenery.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/tween/Tween.h"
#include "game/state/view/Rotate.h"

namespace game {

using namespace engine;

void RotateMe::Describe(TypeBuilder<RotateMe>& type) {
    type.Field("Speed", &RotateMe::Speed);
}

void RotateMe::OnUpdate() {
    GetNode()->Rotate(kForward * Speed * Time::Delta());
}

void ObjectRotation::Describe(TypeBuilder<ObjectRotation>& type) {
    type.Field("rotationVector", &ObjectRotation::rotationVector);
}

void ObjectRotation::OnUpdate() {
    GetNode()->Rotate(rotationVector * Time::Delta());
}

void RotateOnly::Describe(TypeBuilder<RotateOnly>& type) {
    type.Field("speed", &RotateOnly::speed)
        .Field("RotateInX", &RotateOnly::RotateInX)
        .Field("RotateInY", &RotateOnly::RotateInY)
        .Field("RotateInZ", &RotateOnly::RotateInZ)
        .Field("IsRotationEffectedByPrefs", &RotateOnly::IsRotationEffectedByPrefs)
        .Field("IsRandomRotation", &RotateOnly::IsRandomRotation);
}

void RotateOnly::OnStart() {
    // Replaces speed itself, once, so the configured value serves as the limit: 180 gives a speed
    // between -180 and 180.
    if (IsRandomRotation) speed = Random::Range(-speed, speed);
}

void RotateOnly::OnUpdate() {
    if (IsRotationEffectedByPrefs && (Rotate::speed() <= 0 || *Rotate::IsTemporaryRotationOff)) return;
    // The flags count as 0 or 1, so each chosen axis turns at the full speed and the others stay
    // still.
    GetNode()->Rotate(Vec3(RotateInX, RotateInY, RotateInZ) * speed * Time::Delta());
}

void UFOOnOffLights::Describe(TypeBuilder<UFOOnOffLights>& type) {
    type.Field("g_UFOLights", &UFOOnOffLights::g_UFOLights);
}

void UFOOnOffLights::OnStart() {
    // Flips the lights every half second, so a full on-and-off cycle takes one second.
    InvokeRepeating(0.5f, 0.5f, [this] { g_UFOLights->SetActive(!g_UFOLights->Active()); });
}

void AnimationSpeed::PickSpeed() {
    // The mesh renderer is needed only for the log line, but the node must have a ClipPlayer.
    if (const Ref<MeshRenderer> meshRenderer = GetNode()->Find<MeshRenderer>()) {
        Console::Log("Name : " + meshRenderer->GetMaterial()->Name());
    }
    animSpeedControl = Random::Range(0.5f, 2.f);
    GetNode()->Get<ClipPlayer>()->speed = animSpeedControl;
}

void BringRandomMeteor::Describe(TypeBuilder<BringRandomMeteor>& type) {
    type.Field("Meteors", &BringRandomMeteor::Meteors);
}

// Each round hides the meteors for 20 to 25 seconds, then shows one and sends it down across the
// sky. On side 1 it goes from x 3 to x -4, and on side -1 from x -3 to x 4. Starting over after a
// disable also clears a meteor left visible.
Routine BringRandomMeteor::Loop() {
    const Ref<Node> carrier = GetNode();
    while (true) {
        ShowOnly(-1);
        co_await Seconds(Random::Range(20.f, 25.f));
        ShowOnly(Random::Range(0, Meteors.Count()));
        const float side = Random::Range(0, 2) == 1 ? 1 : -1;
        const float z = carrier->LocalPosition().z;
        carrier->SetLocalPosition({3 * side, Random::Range(2.f, 3.f), z});
        const Vec3 end{-4 * side, Random::Range(-3.f, -2.f), z};
        Tween::MoveLocal(carrier, end, Random::Range(10.f, 13.f));
        // Longer than the slowest flight of 13 seconds, so the meteor has arrived before the next
        // round hides it.
        co_await Seconds(20);
    }
}

// An index outside the list, such as -1, hides them all.
void BringRandomMeteor::ShowOnly(int index) {
    for (int i = 0; i < Meteors.Count(); ++i) Meteors[i]->SetActive(i == index);
}

}  // namespace game
