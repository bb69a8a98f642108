#include "game/elements/core/SlotPool.h"

#include "engine/core/Guard.h"
#include "engine/render/MeshRenderer.h"
#include "game/elements/core/ElementBase.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

namespace {

constexpr int kCradles = 9;
constexpr int kOwnPatches = 20;
constexpr float kOwnPatchWeight = 0.9f;
constexpr float kRaggedness = 0.07f;

// The places, evenly spread over a globe, where every element takes hold first.
std::vector<Vec3> Cradles() {
    constexpr float kGoldenAngle = 2.39996f;
    std::vector<Vec3> cradles;
    for (float i = 0; i < kCradles; ++i) {
        const float y = 0.8f * (1 - (2 * i + 1) / kCradles);
        const float ring = std::sqrt(1 - y * y);
        cradles.emplace_back(ring * std::cos(i * kGoldenAngle), y, ring * std::sin(i * kGoldenAngle));
    }
    return cradles;
}

float DistanceToNearest(Vec3 direction, const std::vector<Vec3>& others) {
    float closest = -1;
    for (const Vec3& other : others) {
        closest = std::max(closest, direction.x * other.x + direction.y * other.y + direction.z * other.z);
    }
    return std::sqrt(std::max(0.f, 2 - 2 * closest));
}

// Slots taken in a wholly random order would speckle the planet. So they spread outwards, from the cradles and from
// the first few of the shuffled list: seas and lands grow as patches, and later elements settle on them.
void GatherIntoPatches(NodeList& shuffled) {
    const auto outwards = [](const Ref<Node>& slot) { return slot->LocalRotation() * kForward; };
    const std::vector<Vec3> cradles = Cradles();
    std::vector<Vec3> ownPatches;
    for (int i = 0; i < std::min(kOwnPatches, shuffled.Count()); ++i) ownPatches.push_back(outwards(shuffled[i]));

    std::vector<std::pair<float, int>> order;
    for (int i = 0; i < shuffled.Count(); ++i) {
        const Vec3 direction = outwards(shuffled[i]);
        const float chance = static_cast<float>(i) / static_cast<float>(shuffled.Count());
        order.emplace_back(DistanceToNearest(direction, cradles) +
                               kOwnPatchWeight * DistanceToNearest(direction, ownPatches) + kRaggedness * chance,
                           i);
    }
    std::ranges::sort(order);

    NodeList gathered;
    gathered.reserve(shuffled.size());
    for (const auto& [distance, i] : order) gathered.push_back(std::move(shuffled[i]));
    shuffled = std::move(gathered);
}

}  // namespace

void FillPool(NodeList& pool, NodeList slots, int owned, const std::function<void(Node& slot)>& show) {
    GatherIntoPatches(GameManager::GetShuffledList(slots));
    int taken = 0;
    for (int unit = 0; unit < std::min(owned, slots.Count()); ++unit) {
        if (Guard("Placing a unit", [&] { show(*slots[taken]); })) ++taken;
    }
    pool.insert(pool.end(), slots.begin() + taken, slots.end());
}

void Paint(Node& slot, const ElementBase& element) {
    const Ref<MeshRenderer> renderer = slot.Get<MeshRenderer>();
    renderer->SetEnabled(true);
    renderer->SetMaterial(element.Material);
    slot.SetActive(true);
}

}  // namespace game
