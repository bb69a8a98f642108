/*
 * Divides the safe rectangle's corners by the screen size, which gives the anchors as fractions.
 */
#include "game/minigames/common/SafeArea.h"

#include "engine/os/ScreenSafeArea.h"
#include "engine/ui/RectTransform.h"

namespace Pendrel {

using namespace engine;

void SafeArea::OnCreate() {
    const Rect area = ScreenSafeArea::Get();
    RectTransform::Of(GetNode())->SetAnchors(area.min / Screen::kSize, area.max / Screen::kSize);
}

}  // namespace Pendrel
