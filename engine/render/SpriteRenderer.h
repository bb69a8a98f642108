#pragma once

#include "engine/draw/Sprite.h"
#include "engine/render/FlatRenderer.h"

namespace engine {

// A picture in the world, centred on its node.
class SpriteRenderer : public FlatRenderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    void Draw(Batcher& batcher, const Camera& camera) override;

    Sprite sprite;
    Color color;
    Vec2 size{1};            // in world units
    bool keepsShape = true;  // as large as fits the size; otherwise stretched over it
    bool additive = false;
};

}  // namespace engine
