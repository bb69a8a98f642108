/*
 * Names the four corners of the screen, with None for no corner.
 */
#pragma once

namespace Velmora {

enum class ScreenCorner { TopLeft, BottomLeft, TopRight, BottomRight, None };

}  // namespace Velmora
