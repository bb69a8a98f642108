#pragma once

#include <string_view>

namespace app {

class Session;

// Opens the window and the sound, starts the session in that scene, and runs it until the player or a signal ends it.
void PlayInWindow(Session& session, std::string_view scene);

}  // namespace app
