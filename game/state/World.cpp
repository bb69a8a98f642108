#include "game/state/World.h"

#include "engine/prefs/Prefs.h"

namespace game {

World ActiveWorld() {
    return WorldAt(engine::Prefs::GetInt(kActiveWorldKey));
}

const WorldInfo& InfoOf(World world) {
    // clang-format off
    static constexpr PerWorld<WorldInfo> kTable = {{{
        // name     keys      analytics  caption               energy  x   height  pitch   lift     close-up
        {"Earth 1", "",       "world_1", "new_text_10",  " 1", 5000,   0,  -0.7f,  0,      -0.35f,  0.36f},
        {"Mars",    "Mars",   "mars",    "new_text_11",  "",   1000,   20, -0.9f,  -3.4f,  -0.45f,  0.12f},
        {"Earth 2", "World2", "world_2", "new_text_10",  " 2", 5000,   10, -0.9f,  -3.4f,  -0.45f,  0.12f},
        {"Mars2",   "Mars2",  "mars2",   "new_text_759", "",   1000,   30, -0.9f,  -3.4f,  -0.45f,  0.09f},
    }}};
    // clang-format on
    return kTable[world];
}

}  // namespace game
