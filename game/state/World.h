#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

// The four worlds. The numbers are saved, and index every per-world list in the scene.
enum class World { Earth, Mars, Earth2, Mars2 };

inline constexpr std::array kWorlds = {World::Earth, World::Mars, World::Earth2, World::Mars2};

// One value for each world, in the order of the enum.
template <class T>
struct PerWorld {
    T& operator[](World world) { return values.at(static_cast<std::size_t>(world)); }
    constexpr const T& operator[](World world) const { return values.at(static_cast<std::size_t>(world)); }

    std::array<T, kWorlds.size()> values;
};

constexpr int IndexOf(World world) {
    return static_cast<int>(world);
}
// An index that names no world is taken for Earth, so that a damaged save stays playable.
constexpr World WorldAt(int index) {
    return index >= 0 && index < static_cast<int>(kWorlds.size()) ? static_cast<World>(index) : World::Earth;
}
constexpr bool IsMars(World world) {
    return world == World::Mars || world == World::Mars2;
}

inline constexpr char kActiveWorldKey[] = "LastPlanetActive";

// The world on screen: DataManager::LastPlanetActive.
World ActiveWorld();

// What is fixed about a world.
struct WorldInfo {
    std::string_view name;          // in the console
    std::string_view keySuffix;     // of the keys that it has to itself: "CurrentEnergy" + suffix
    std::string_view analyticsTag;  // "world_1", "mars", "world_2", "mars2"
    std::string_view captionKey;    // its name on screen is this text, then captionSuffix
    std::string_view captionSuffix;
    float startingEnergy;
    float planetX;        // where its planet stands
    float cameraHeight;   // the camera's local y at rest
    float cameraPitch;    // in degrees; looking up a little keeps a planet clear of the level bar
    float pinchLift;      // how far a full pinch moves the camera from there
    float closeUpHeight;  // the camera's local y in a close-up, which keeps the surface below the HUD's top rows
};

const WorldInfo& InfoOf(World world);

}  // namespace game
