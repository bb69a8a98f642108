#pragma once

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "tools/driver/Driver.h"

namespace drive {

// A popup, tab or scene that a tap brought up: what it covered went out of reach and something new came into it.
struct Screen {
    std::string name;
    // The taps that lead to it from the first screen.
    std::vector<std::string> path;
    // How the player gets back to the screen before: "key escape", "tap X", or empty for nowhere.
    std::string wayOut;
};

struct CrawlReport {
    std::vector<Screen> screens;
    int tapped = 0;
    int restarts = 0;
    // Controls whose tap changed nothing that can be seen, heard or saved, each with the taps that lead to it.
    std::vector<std::string> dead;
    // Controls whose tap only played a sound, such as a refusal.
    std::vector<std::string> soundOnly;
    // Tabs tapped while open, which have nothing more to show.
    std::vector<std::string> openTabs;
    // Controls that a replay of the same taps could not reach again.
    std::vector<std::string> lost;

    int Traps() const;
    void Print(std::ostream& out) const;
};

// Explores the game breadth-first by taps, from the save as it stands. Each control is tapped in a fresh copy of the
// state: the game restarts on a copy of the save, the taps of the way to its screen are replayed, and what follows is
// compared with the same run left alone. Runs repeat exactly, so any difference is the tap's doing.
class Crawler {
public:
    struct Settings {
        // Screens further than this many taps from the first are not opened.
        int depth = 2;
        // Long enough for the game to load a save.
        double startSeconds = 5;
        // Tapped after each start, to reach the first screen.
        std::vector<std::string> prelude;
    };

    Crawler(Driver& driver, Settings settings) : driver_(driver), settings_(std::move(settings)) {}

    CrawlReport Run();

private:
    struct Glimpse;

    void Restore(const std::vector<std::string>& path);
    // A tap, the back key, or a wait as long as either.
    void Act(const std::string& tap);
    Glimpse Watch(const std::vector<std::string>& taps);
    std::string FindWayOut(const std::vector<std::string>& path, const Glimpse& before, const Glimpse& after);
    bool Returns(const std::vector<std::string>& path, const Glimpse& before, const Glimpse& after,
                 const std::string& exit);

    Driver& driver_;
    Settings settings_;
    engine::Path snapshot_;
    engine::DateTime startedAt_;
    // Values set before the game started, which reach the save only when it does.
    std::vector<std::pair<std::string, engine::PrefValue>> preset_;
    CrawlReport report_;
    // On the screen being crawled.
    // The tabs of the screen being crawled.
    std::set<std::string> openTabs_;
};

}  // namespace drive
