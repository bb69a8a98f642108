/*
 * Tints the glow in the colour of the world it stands at, and fades it out as it moves away along
 * x.
 */
#include "game/state/view/WorldGlow.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/state/World.h"

namespace game {
namespace {

constexpr float kFadeDistance = 0.1f;

}  // namespace

void WorldGlow::Describe(engine::TypeBuilder<WorldGlow>& type) {
    type.Requires<engine::MeshRenderer>().Field("colors", &WorldGlow::colors);
}

void WorldGlow::OnLateUpdate() {
    engine::Color tint = engine::Color::Clear();
    for (World world : kWorlds) {
        // 1 at the planet and 0.5 at a distance of 0.05; beyond 0.1 it is negative, and the tint
        // stays clear.
        const float nearness = 1 - std::abs(GetNode()->Position().x - InfoOf(world).planetX) / kFadeDistance;
        if (nearness > 0) tint = colors[IndexOf(world)].WithAlpha(colors[IndexOf(world)].a * nearness);
    }
    GetNode()->Get<engine::MeshRenderer>()->SetTint(tint);
}

}  // namespace game
