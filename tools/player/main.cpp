// A simulated player, for tuning the designer's values. It prints when each element unlocks.
//
//     globaris-player HOURS [earth|mars|earth2|mars2]
//
// If GLOBARIS_PLAYER_SHOT names a file, the last frame is saved there.
#include <fmt/format.h>
#include <unistd.h>

#include <iostream>

#include "engine/core/Numbers.h"
#include "engine/prefs/Prefs.h"
#include "game/state/DataManager.h"
#include "game/state/WorldManager.h"
#include "tools/player/Player.h"

using namespace engine;
using namespace game;

namespace {

// Order matters here: main takes a name's position in this list as the index into kWorlds, so
// "earth2", at position 2, selects kWorlds[2].
constexpr PerWorld<std::string_view> kWorldNames{{"earth", "mars", "earth2", "mars2"}};

// Earth is played from the tutorial on; any other world is opened for the player.
void Play(World world, double hours, const Path& home) {
    drive::Driver driver({.home = home});
    player::Player player(driver, std::cout);
    if (world == World::Earth) {
        player.PlayTutorial();
    } else {
        Prefs::SetInt("IsSunTapped", 1);
        Prefs::SetInt(kActiveWorldKey, IndexOf(world));
        Economy(world).Unlock();
        // The summary below dereferences the active world without a check, so play starts only
        // once that world exists and reports its load complete.
        driver.WaitUntil([] { return WorldManager::Active() && WorldManager::Active()->IsGameManagerLoadComplete; });
    }
    // HOURS covers the tutorial too: for 2 hours with 600 s already played, 7200 - 600 = 6600 s
    // remain. A tutorial longer than HOURS makes this negative. A full world ends the run early.
    player.Play(hours * 3600 - player.Seconds(), [&] { return player.IsWorldFull(); });

    const player::Diary& diary = player.GetDiary();
    float dearest = 0;
    for (const auto& element : WorldManager::Active()->AllElements()) dearest = std::max(dearest, element->UnitPrice());
    fmt::print("After {:.1f} h: {} of {} elements unlocked and {} filled, {} missions, {}/s, longest wait {:.0f} s\n",
               player.Seconds() / 3600, diary.unlocked.size(), WorldManager::Active()->AllElements().size(),
               player.FilledElements(), diary.missionsClaimed, DataManager::GetString(ActiveEconomy().Production.Get()),
               diary.longestWait);
    fmt::print("The dearest unit costs {:g}, and {:g} is left\n", dearest, ActiveEconomy().Energy.Get());
    if (const char* picture = std::getenv("GLOBARIS_PLAYER_SHOT")) driver.Shot(picture);
    driver.Quit();
}

}  // namespace

int main(int count, char** arguments) {
    const auto hours = TryParseDouble(count > 1 ? arguments[1] : "");
    // The match is on exact text, so "Earth" is not found and falls through to the usage message.
    const auto name = std::ranges::find(kWorldNames.values, count > 2 ? arguments[2] : "earth");
    if (!hours || count > 3 || name == kWorldNames.values.end()) {
        std::cerr << "Usage: globaris-player HOURS [earth|mars|earth2|mars2]\n";
        return 2;
    }

    // The process id keeps simultaneous runs out of each other's saves.
    const Path home = std::filesystem::temp_directory_path() / fmt::format("globaris-player-{}", getpid());
    // Play's driver and player are locals, so both are destroyed before the statics are reset and
    // the home folder they used is deleted. A false result still goes through that cleanup and
    // only changes the exit status.
    const bool finished =
        Guard("the simulated player", [&] { Play(kWorlds[name - kWorldNames.values.begin()], *hours, home); });
    ResetStatics();
    std::filesystem::remove_all(home);
    return finished ? EXIT_SUCCESS : EXIT_FAILURE;
}
