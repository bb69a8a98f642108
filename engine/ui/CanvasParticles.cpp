/*
 * Puts the particles of the ParticleSystem on the same node among the canvas graphics, and takes
 * them out of the world on creation.
 */
#include "engine/ui/CanvasParticles.h"

#include "engine/draw/Batcher.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace engine {

void CanvasParticles::Describe(TypeBuilder<CanvasParticles>& type) {
    type.Base<Graphic>().Requires<ParticleSystem>();
}

void CanvasParticles::Draw(Batcher& batcher, const Rect&, const CanvasState&) const {
    // Tints the batcher, as DrawOnCanvas is handed no colour.
    batcher.Tint(color);
    GetNode()->Get<ParticleSystem>()->DrawOnCanvas(batcher);
}

void CanvasParticles::OnCreate() {
    GetNode()->Get<ParticleSystem>()->showsInWorld = false;
}

}  // namespace engine
