#pragma once

#include <string>

#include "engine/render/FlatRenderer.h"
#include "engine/text/TextLayout.h"

namespace engine {

// A text that stands in the world, centred on its node, and is sharp at any distance.
class WorldText : public FlatRenderer {
public:
    static void Describe(TypeBuilder<WorldText>& type);

    void Draw(Batcher& batcher, const Camera& camera) override;

    std::string text;
    Color color;
    bool bold = true;
    // In world units. With a width, the text shrinks to fit it.
    float size = 0.3f;
    float width = 0;
    // As a fraction of the size.
    float outline = 0;
    Color outlineColor = Color::Black();

private:
    TextLayout layout_;
};

}  // namespace engine
