#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// A sequence of random numbers of its own, the same for one seed on every machine. Not for secrets.
class RandomStream {
public:
    RandomStream();  // seeded by the system
    explicit RandomStream(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Bits();
    int Range(int min, int maxExclusive);  // `min` when the two are equal
    float Range(float min, float maxInclusive);
    float Value() { return Range(0.f, 1.f); }
    double NextDouble();  // from 0 up to but not including 1

private:
    std::uint64_t state_;
};

// The game's shared random numbers. Safe on any thread; after Seed, a run on one thread repeats exactly.
class Random {
public:
    static void Seed(std::uint64_t seed);

    // Numbers. Integers exclude the upper bound and floats include it, so a mix of the two does not compile.
    static int Range(int min, int maxExclusive);
    static float Range(float min, float maxInclusive);
    static float Value() { return Range(0.f, 1.f); }
    static double NextDouble();
    static std::uint64_t Bits();

    // Points
    static glm::vec3 OnUnitSphere();

    // A version 4 identifier such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301". Drawing one leaves the numbers alone.
    static std::string Guid();

    // Lists
    template <class Items>
    static auto Pick(const Items& items) {
        if (std::empty(items)) throw std::out_of_range("Cannot pick from an empty list.");
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }
    template <class Items>
    static void Shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }
};

}  // namespace engine
