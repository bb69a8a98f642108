#pragma once

#include <functional>
#include <string>

namespace game {

// What every video button calls. The reward runs once, after a finished video, or at once for a player who may skip
// videos. With no video ready, a failed or abandoned one, or a skip on cooldown, only onFailure runs.
//
//     WatchVideo("StoreEnergy", [this] { GrantEnergy(); });
void WatchVideo(std::string placement, std::function<void()> reward, std::function<void()> onFailure = {});
// The same, always with a video: for the few offers that a player who may skip videos still watches for. It replaces
// the whole of any earlier request.
void ShowVideo(std::string placement, std::function<void()> reward, std::function<void()> onFailure = {});

}  // namespace game
