#pragma once

#include <filesystem>

namespace engine {

using Path = std::filesystem::path;

// Where the game's files are. Asking for a writable folder creates it, if the disk allows.
class Paths {
public:
    static Path Assets();  // "assets" beside the program, or the installed share/globaris
    static Path Data();    // $XDG_DATA_HOME/globaris: the save and the log
    static Path Files();   // Data()/files: whatever else must outlive a run
    static Path Cache();   // $XDG_CACHE_HOME/globaris: what can be fetched again

    // Keeps everything that this run writes in one folder: Data() is `home` itself and Cache() is `home`/cache.
    static void SetHome(const Path& home);
    static void SetAssets(const Path& folder);
};

}  // namespace engine
