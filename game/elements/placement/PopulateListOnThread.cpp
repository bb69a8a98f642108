/*
 * Turns a request for one pool into a shuffle on a later frame. Request stores the element's index
 * and starts a thread that raises the flag of the chosen pool group; OnUpdate polls the flags, and
 * on a raised one destroys the node and shuffles the list at that index.
 */
#include "game/elements/placement/PopulateListOnThread.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/state/GameManager.h"

namespace game {

void PopulateListOnThread::Describe(engine::TypeBuilder<PopulateListOnThread>& type) {
    using Self = PopulateListOnThread;
    type.Method("PopulateListForCreation", &Self::PopulateListForCreation)
        .Method("PopulateListForPreservation", &Self::PopulateListForPreservation)
        .Method("PopulateListForProtection", &Self::PopulateListForProtection)
        .Method("PopulateListForCreationMars", &Self::PopulateListForCreationMars)
        .Method("PopulateListForPreservationMars", &Self::PopulateListForPreservationMars)
        .Method("PopulateListForProtectionMars", &Self::PopulateListForProtectionMars);
}

void PopulateListOnThread::Request(Pools pools, int index) {
    // Set before the thread starts, so that a raised flag implies a valid index. The release store
    // pairs with the acquire load in OnUpdate.
    Index = index;
    thread_ = std::jthread([this, pools] { isComplete_[pools].store(true, std::memory_order_release); });
}

void PopulateListOnThread::OnUpdate() {
    // In the order of the Pools enum, which lists these three tiers for Earth and then again for
    // Mars.
    constexpr std::array kTiers = {&WorldManager::ElementsNotActivated, &WorldManager::ElementsNotActivatedPreservation,
                                   &WorldManager::AtmosphereElementsNotActivated};
    for (int pools = 0; pools < kCount; ++pools) {
        if (!isComplete_[pools].load(std::memory_order_acquire)) continue;
        GetNode()->Destroy();
        // For kPreservationMars, which is 4, the test against kCreationMars (3) picks Mars, and 4
        // % 3 = 1 picks the preservation lists. Reordering the enum would break both.
        WorldManager& manager = *WorldManager::Of(pools < kCreationMars ? World::Earth : World::Mars);
        GameManager::GetShuffledList((manager.*kTiers[pools % kTiers.size()])[Index]);
    }
}

}  // namespace game
