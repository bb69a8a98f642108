#pragma once

#include <string>
#include <string_view>

namespace app {

// One run of the whole game, whoever steps it: the window's loop, the driver or a test. Set the paths, the clock and
// the seed before making one, and call Engine::Step for each frame after starting it.
class Session {
public:
    static constexpr std::string_view kFirstScene = "Boot";

    // Registers the types, plugs in the desktop's stand-ins and opens the save. Throws engine::SaveInUseError.
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    // Quits the game and writes the save.
    ~Session();

    // Throws for a mistake in the scene's files.
    void Start(std::string_view scene = kFirstScene);
    bool IsStarted() const { return started_; }

private:
    bool started_ = false;
};

}  // namespace app
