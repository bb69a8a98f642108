#pragma once

#include "engine/os/Paths.h"

namespace engine {

// The console's copy on disk, for bug reports.
class LogFile {
public:
    // From now on every entry also goes to Paths::Data()/log.txt. The last run's log, or one that has grown past a few
    // megabytes, becomes log.previous.txt. Call it after Prefs::Open, which keeps a second game from taking it over.
    static void Open();
    static Path Location();
};

}  // namespace engine
