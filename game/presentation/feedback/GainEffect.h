#pragma once

#include "engine/assets/Template.h"
#include "game/state/Forward.h"

namespace game {

// A reward's icons burst from this node, fly into their counter, and vanish with the node.
class GainEffect : public engine::Component {
protected:
    void Burst(const engine::Template& icon, int count);

    NodeList GeneratedObjs;

private:
    // Empty if it is not in the scene; the icons then stay where they are.
    virtual engine::Ref<engine::Node> Counter() const = 0;
    void FlyToCounter();
};

// Eight to eleven icons of the active world's energy.
class EnergyGainEffect final : public GainEffect {
public:
    static void Describe(engine::TypeBuilder<EnergyGainEffect>& type);

private:
    void OnStart() override;
    engine::Ref<engine::Node> Counter() const override;

    engine::Template g_Template;
};

// One icon for each gem.
class DiamondGainEffect final : public GainEffect {
public:
    static void Describe(engine::TypeBuilder<DiamondGainEffect>& type);

    void StartFunc(int randomNo) { Burst(g_Template, randomNo); }

private:
    engine::Ref<engine::Node> Counter() const override;

    engine::Template g_Template;
};

}  // namespace game
