/*
 * Sets the bottom inset of the strips from one shared flag: SetOccupied changes it and updates the
 * strips it finds, and a strip created later reads it in OnCreate.
 */
#include "game/presentation/hud/BannerStrip.h"

#include "engine/core/Static.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace game {

using namespace engine;

namespace {
Static<bool> isOccupied;
}

void BannerStrip::SetOccupied(bool occupied) {
    isOccupied = occupied;
    for (const Ref<BannerStrip>& strip : Scene::FindAll<BannerStrip>()) strip->MakeRoom();
}

void BannerStrip::MakeRoom() const {
    const Ref<RectTransform> rect = RectTransform::Of(GetNode());
    // Read first, so that only the bottom changes.
    Insets insets = rect->GetInsets();
    insets.bottom = *isOccupied ? kHeight : 0;
    rect->SetInsets(insets);
}

}  // namespace game
