#pragma once

#include <string>

#include "engine/assets/Template.h"
#include "engine/draw/Sprite.h"
#include "game/state/Singleton.h"
#include "game/state/World.h"

namespace game {

// The short effects that answer the player. Each is made at an interface node, and removes itself.
class ParticleManager : public Singleton<ParticleManager> {
public:
    using Source = const engine::Ref<engine::Node>&;

    static void Describe(engine::TypeBuilder<ParticleManager>& type);

    // Rising texts: a tap on the sun, and "+amount" for a purchase.
    void GenerateEnergyParticle(const std::string& energy, Source fromObject);
    void GeneratePlusParticle(const std::string& amount, Source fromObject, const engine::Sprite& s);

    // Rewards, whose icons fly into their counter. One icon flies for each gem.
    void GenerateEnergyGainParticle(Source fromObject);
    void GenerateDiamondGainParticle(Source fromObject, int tmpDiamond);

    // A purchase refused for lack of energy: in any world, or in Earth, the second Earth, Mars and its second stage.
    void GenerateNotEnoughParticle(World world, Source fromObject);
    void GenerateNotEnoughParticle(Source from, const engine::Sprite& = {}) {
        GenerateNotEnoughParticle(World::Earth, from);
    }
    void GenerateNotEnoughParticle2(Source from, const engine::Sprite& = {}) {
        GenerateNotEnoughParticle(World::Earth2, from);
    }
    void GenerateNotEnoughParticle3(Source from, const engine::Sprite& = {}) {
        GenerateNotEnoughParticle(World::Mars, from);
    }
    void GenerateNotEnoughParticle4(Source from, const engine::Sprite& = {}) {
        GenerateNotEnoughParticle(World::Mars2, from);
    }

    // Something unlocked, energy spent, gems spent.
    void GenerateSparkles(Source fromObject) { SpawnBriefly(g_Sparkles, fromObject); }
    void GenerateEnergyDrain(Source fromObject);
    void GenerateDimondsDrain(Source fromObject) { SpawnBriefly(g_Diamonds, fromObject); }

    // Holds the effects. It is the middle of the screen, for callers that have no node of their own.
    engine::Ref<engine::Node> Parent;
    engine::Ref<engine::Node> g_OuterGlow;         // around the planet; it swells with each purchase
    engine::List<engine::Sprite> s_EnergySprites;  // by world

private:
    engine::Ref<engine::Node> Spawn(const engine::Template& effect, Source from) const;
    void SpawnBriefly(const engine::Template& effect, Source from) const;
    void SpawnText(const engine::Template& effect, Source from, std::string text, const engine::Sprite& icon) const;
    void Throb();
    engine::Routine PulseOuterGlow();

    engine::Template p_EnergyTemplate, p_PlusTemplate;
    engine::List<engine::Template> notEnoughTemplates, g_EnergyDrains;  // by world
    engine::Template g_Sparkles, g_Diamonds;
    engine::Template g_EnergyGainParticle, g_DiamondGainParticle;
    engine::RoutineHandle glowPulse_;
};

}  // namespace game
