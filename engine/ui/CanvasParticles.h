#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// Shows its node's ParticleSystem on the canvas, in its place among the other graphics, and not in the world.
//
//     <CanvasParticles name="Sparkles" sprite="emoji:✨" burst="14" ParticleSystem.size="10 24"/>
class CanvasParticles final : public Graphic {
public:
    static void Describe(TypeBuilder<CanvasParticles>& type);

    void Draw(Batcher& batcher, const Rect& rect, const CanvasState& state) const override;
    bool StaysInRect() const override { return false; }

private:
    void OnCreate() override;
};

}  // namespace engine
