/*
 * Draws random numbers from a 64-bit state that advances with each call to Bits. RandomStream does
 * the arithmetic without locking, while Random's functions share two streams behind one mutex.
 * Until Seed is called both streams start from the system's random device, and they do so again
 * after ResetStatics.
 */
#include "engine/core/Random.h"

#include <numbers>
#include <random>

#include "engine/core/Static.h"

namespace engine {
namespace {

struct SharedStreams {
    std::mutex mutex;
    RandomStream numbers;
    RandomStream identifiers;
};
Static<SharedStreams> shared;

}  // namespace

RandomStream::RandomStream() {
    std::random_device device;
    state_ = std::uint64_t{device()} << 32 | device();
}

// SplitMix64. The standard distributions differ from one library to the next, so they are not used.
std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int maxExclusive) {
    // The width is taken in 64 bits because the distance between two ints can overflow an int.
    const std::int64_t width = std::int64_t{maxExclusive} - min;
    if (width == 0) return min;
    const auto offset = static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(std::abs(width)));
    // Reversed bounds count downwards: Range(5, 2) has width -3 and gives 5, 4 or 3.
    return static_cast<int>(width > 0 ? min + offset : min - offset);
}

float RandomStream::Range(float min, float maxInclusive) {
    constexpr double kLargest = (1 << 24) - 1;
    // The top 24 bits divided by their largest value reach both 0 and 1, which makes the upper
    // bound inclusive.
    return static_cast<float>(
        std::lerp(double{min}, double{maxInclusive}, static_cast<double>(Bits() >> 40) / kLargest));
}

double RandomStream::NextDouble() {
    // 53 bits fill a double's precision exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(Bits() >> 11) * 0x1p-53;
}

void Random::Seed(std::uint64_t seed) {
    std::lock_guard lock(shared->mutex);
    shared->numbers = RandomStream(seed);
    // The inverted seed gives identifiers a sequence that is repeatable but starts elsewhere.
    shared->identifiers = RandomStream(~seed);
}

int Random::Range(int min, int maxExclusive) {
    std::lock_guard lock(shared->mutex);
    return shared->numbers.Range(min, maxExclusive);
}

float Random::Range(float min, float maxInclusive) {
    std::lock_guard lock(shared->mutex);
    return shared->numbers.Range(min, maxInclusive);
}

double Random::NextDouble() {
    std::lock_guard lock(shared->mutex);
    return shared->numbers.NextDouble();
}

std::uint64_t Random::Bits() {
    std::lock_guard lock(shared->mutex);
    return shared->numbers.Bits();
}

glm::vec3 Random::OnUnitSphere() {
    // Equal bands of height cover equal areas of a sphere, so a uniform height spreads points
    // evenly. Range takes the mutex itself, and that mutex is not recursive, so it must not be
    // held here.
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * std::numbers::pi_v<float>);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

std::string Random::Guid() {
    std::lock_guard lock(shared->mutex);
    const std::uint64_t high = shared->identifiers.Bits();
    const std::uint64_t low = shared->identifiers.Bits();
    // The literal 4 is the version. low >> 50 leaves 14 bits, so 0x8000 fixes the variant and that
    // group starts with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace engine
