/*
 * Plays a reward in two stages: icons scatter around the node, then fly to a counter that the
 * subclass finds. Burst fills GeneratedObjs and schedules FlyToCounter, which also sets the node's
 * removal. The icons are children of the node, so they go with it, about 1.5 seconds after the
 * burst.
 */
#include "game/presentation/feedback/GainEffect.h"

#include "engine/core/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/presentation/hud/UIManager.h"

namespace game {

using namespace engine;

void GainEffect::Burst(const Template& icon, int count) {
    constexpr float kSeconds = 0.7f;
    GeneratedObjs.clear();
    for (int i = 0; i < count; ++i) {
        const Ref<Node> node = GeneratedObjs.emplace_back(Instantiate(icon, GetNode()));
        Tween::MoveLocal(node, {Random::Range(-60.f, 60.f), Random::Range(-50.f, 50.f), 0}, kSeconds);
        Tween::RotateLocalZ(node, Random::Range(-180.f, 180.f), kSeconds);
    }
    // Just after the 0.7-second scatter ends, so that two tweens don't pull on the same icon.
    Invoke(0.71f, &GainEffect::FlyToCounter);
}

void GainEffect::FlyToCounter() {
    // Comes before the counter check, so the node is removed even if there is no counter. The 0.8
    // seconds outlast the longest flight of 0.7.
    GetNode()->DestroyAfter(0.8f);
    const Ref<Node> counter = Counter();
    if (!counter) return;
    for (const Ref<Node>& icon : GeneratedObjs) {
        Tween::Move(icon, counter->Position(), Random::Range(0.5f, 0.7f));
        Tween::RotateLocalZ(icon, 0, Random::Range(0.5f, 0.7f));
    }
}

void EnergyGainEffect::Describe(TypeBuilder<EnergyGainEffect>& type) {
    type.Field("g_Template", &EnergyGainEffect::g_Template);
}

void EnergyGainEffect::OnStart() {
    Burst(g_Template, Random::Range(8, 12));
    const Sprite& energy = ParticleManager::Instance()->s_EnergySprites[IndexOf(ActiveWorld())];
    // Must follow Burst, which creates the icons that this loop dresses.
    for (const Ref<Node>& icon : GeneratedObjs) icon->Get<Image>()->sprite = energy;
}

Ref<Node> EnergyGainEffect::Counter() const {
    const Ref<WorldHud> hud = WorldHud::Active();
    return hud ? hud->EnergyIcon() : nullptr;
}

void DiamondGainEffect::Describe(TypeBuilder<DiamondGainEffect>& type) {
    type.Field("g_Template", &DiamondGainEffect::g_Template);
}

// The target is the node that holds the currency label, not the label itself.
Ref<Node> DiamondGainEffect::Counter() const {
    const Ref<UIManager> ui = UIManager::Instance();
    return ui && ui->t_PremiumCurrency ? ui->t_PremiumCurrency->GetNode()->Parent() : nullptr;
}

}  // namespace game
