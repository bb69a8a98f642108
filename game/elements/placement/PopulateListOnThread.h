#pragma once

#include <array>
#include <atomic>
#include <thread>

#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace game {

// Reshuffles one element's pool of slots, and then destroys its own node. A worker thread only gives the signal; the
// shuffle itself waits for the next frame. It serves one request.
class PopulateListOnThread : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PopulateListOnThread>& type);

    void PopulateListForCreation(int index, int /*Type*/) { Request(kCreation, index); }
    void PopulateListForPreservation(int index, int /*Type*/) { Request(kPreservation, index); }
    void PopulateListForProtection(int index) { Request(kProtection, index); }
    void PopulateListForCreationMars(int index) { Request(kCreationMars, index); }
    void PopulateListForPreservationMars(int index) { Request(kPreservationMars, index); }
    void PopulateListForProtectionMars(int index) { Request(kProtectionMars, index); }

    int Index = 0;

private:
    enum Pools { kCreation, kPreservation, kProtection, kCreationMars, kPreservationMars, kProtectionMars, kCount };

    void Request(Pools pools, int index);
    void OnUpdate() override;

    std::array<std::atomic<bool>, kCount> isComplete_{};
    std::jthread thread_;  // last, so that it is joined before the flags go
};

}  // namespace game
