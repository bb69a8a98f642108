#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace game {

// Gives a flag on the globe its picture. The cloth is its first child.
inline void DressFlag(const engine::Node& flag, const engine::Sprite& picture) {
    flag.Child(0)->Get<engine::SpriteRenderer>()->sprite = picture;
}

}  // namespace game
