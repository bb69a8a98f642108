#pragma once

#include "engine/scene/Component.h"
#include "game/state/Forward.h"

// The two ways in which an effect takes itself away.
namespace game {

// An icon and a text that rise, fade and are gone.
class MoveAndDestroyParticle final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MoveAndDestroyParticle>& type);

private:
    void OnStart() override;
    void KeepOnScreen() const;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Label> text;
};

// Destroys its node once the particle system there has run out, or when it is hidden.
class ParticleAutoDestroy final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ParticleAutoDestroy>& type);

    void DestoryParticle();

    bool iscalled = false;  // the system is not watched: something calls DestoryParticle

private:
    void OnEnable() override;
    void OnDisable() override { DestoryParticle(); }
    engine::Routine Watch();
};

}  // namespace game
