/*
 * Picks the saved growth counter by stage; callers add to it through the returned reference.
 */
#include "game/mars/elements/Populous.h"

#include "game/state/DataManager.h"

namespace game {

engine::Saved<float>& PopulationGrowth(World stage) {
    DataManager& data = *DataManager::Instance();
    return stage == World::Mars ? data.PopulationGeneratedPerSecMars : data.PopulationGeneratedPerSecMars2;
}

}  // namespace game
