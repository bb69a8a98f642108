/*
 * Creates short effects over interface nodes. The public methods choose a template, by world where
 * needed, and go through Spawn, which places a copy at the centre of the source node. Purchases
 * and refusals also go through Throb, which pulses the planet's glow and the haptics. The lists
 * kept by world need an entry at the index of each world they are used with.
 */
#include "game/presentation/feedback/ParticleManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/feedback/GainEffect.h"
#include "game/presentation/feedback/HapticTouchManager.h"
#include "game/presentation/feedback/SoundManager.h"

namespace game {

using namespace engine;

void ParticleManager::Describe(TypeBuilder<ParticleManager>& type) {
    using Self = ParticleManager;
    type.Field("Parent", &Self::Parent)
        .Field("g_OuterGlow", &Self::g_OuterGlow)
        .Field("s_EnergySprites", &Self::s_EnergySprites)
        .Field("p_EnergyTemplate", &Self::p_EnergyTemplate)
        .Field("p_PlusTemplate", &Self::p_PlusTemplate)
        .Field("notEnoughTemplates", &Self::notEnoughTemplates)
        .Field("g_EnergyDrains", &Self::g_EnergyDrains)
        .Field("g_Sparkles", &Self::g_Sparkles)
        .Field("g_Diamonds", &Self::g_Diamonds)
        .Field("g_EnergyGainParticle", &Self::g_EnergyGainParticle)
        .Field("g_DiamondGainParticle", &Self::g_DiamondGainParticle);
}

void ParticleManager::GenerateEnergyParticle(const std::string& energy, Source fromObject) {
    SpawnText(p_EnergyTemplate, fromObject, energy, s_EnergySprites[IndexOf(ActiveWorld())]);
}

void ParticleManager::GeneratePlusParticle(const std::string& amount, Source fromObject, const Sprite& s) {
    SpawnText(p_PlusTemplate, fromObject, "+" + amount, s);
    Throb();
}

void ParticleManager::GenerateEnergyGainParticle(Source fromObject) {
    Spawn(g_EnergyGainParticle, fromObject);
    SoundManager::Instance()->PlaySFX(SFXSounds::EnergyEffect);
}

void ParticleManager::GenerateDiamondGainParticle(Source fromObject, int tmpDiamond) {
    // The count has to be passed in here, since the effect does not burst until StartFunc is
    // called.
    Spawn(g_DiamondGainParticle, fromObject)->Get<DiamondGainEffect>()->StartFunc(tmpDiamond);
    SoundManager::Instance()->PlaySFX(SFXSounds::EnergyEffect);
}

void ParticleManager::GenerateNotEnoughParticle(World world, Source fromObject) {
    Spawn(notEnoughTemplates[IndexOf(world)], fromObject);
    Throb();
}

void ParticleManager::GenerateEnergyDrain(Source fromObject) {
    SpawnBriefly(g_EnergyDrains[IndexOf(ActiveWorld())], fromObject);
}

// The source must not be empty, as its rectangle is read to find the place. The copy hangs under
// Parent rather than the source, so it doesn't depend on the source staying in the scene.
Ref<Node> ParticleManager::Spawn(const Template& effect, Source from) const {
    const Vec3 place{RectTransform::CanvasRectOf(*from).Center(), 0};
    const Ref<Node> node = Instantiate(effect, Parent);
    node->SetPosition(place);
    return node;
}

void ParticleManager::SpawnBriefly(const Template& effect, Source from) const {
    Spawn(effect, from)->DestroyAfter(2);
}

// The template must have children named "Text" and "Icon", carrying a Label and an Image.
void ParticleManager::SpawnText(const Template& effect, Source from, std::string text, const Sprite& icon) const {
    const Ref<Node> node = Spawn(effect, from);
    node->Child("Text")->Get<Label>()->SetText(std::move(text));
    node->Child("Icon")->Get<Image>()->sprite = icon;
}

// Stops the earlier pulse first, or its delayed shrink would cut into the new swell. Without a
// glow node the pulse is skipped, but the haptic tap is still requested.
void ParticleManager::Throb() {
    glowPulse_.Stop();
    if (g_OuterGlow) glowPulse_ = StartRoutine(PulseOuterGlow());
    HapticTouchManager::LightHapticTouch();
}

Routine ParticleManager::PulseOuterGlow() {
    // Stopping the routine doesn't stop the tweens it started, so leftovers are cleared before the
    // new swell.
    Tween::CancelAll(g_OuterGlow);
    Tween::Scale(g_OuterGlow, 3.6f, 0.3f).Ease(Easing::OutExpo);
    // Slightly longer than the 0.3-second swell, so that the shrink to the resting 3.25 starts
    // once 3.6 is reached.
    co_await Seconds(0.31f);
    Tween::Scale(g_OuterGlow, 3.25f, 0.2f).Ease(Easing::OutExpo);
}

}  // namespace game
