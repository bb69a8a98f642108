#pragma once

#include "engine/draw/BoxStyle.h"
#include "engine/draw/Surface.h"
#include "engine/text/TextStyle.h"

namespace engine {

struct SpriteSource;
class TextLayout;

// Each turns one of the batcher's calls into quads.
void PaintBox(Surface& surface, const Placement& placement, const BoxStyle& style);
void PaintSprite(Surface& surface, const Placement& placement, const SpriteSource& source, Color color);
void PaintText(Surface& surface, const Placement& placement, const TextLayout& layout, const TextPaint& paint);

}  // namespace engine
