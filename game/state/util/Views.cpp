/*
 * Small helpers with which screens switch nodes, fill labels and set energy pictures. Unset nodes
 * and labels are skipped.
 */
#include "game/state/util/Views.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/state/World.h"

namespace game {

using namespace engine;

void SetActiveIfPresent(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

void SetTextIfPresent(const Ref<Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void ShowActiveEnergy(const List<Ref<Image>>& images) {
    // The sprites are looked up by world index, so their list must follow IndexOf's order and have
    // an entry for the active world.
    const Sprite& energy = ParticleManager::Instance()->s_EnergySprites[IndexOf(ActiveWorld())];
    for (const Ref<Image>& image : images) image->sprite = energy;
}

}  // namespace game
