/*
 * Starts the sample server, points the SDK at it and plays the chosen scene in a window, turning
 * any exception into a message and a failing exit code.
 */
#include <fmt/format.h>
#include <cstdlib>

#include "app/Session.h"
#include "app/WindowLoop.h"
#include "engine/core/Guard.h"
#include "engine/os/Paths.h"
#include "tools/crosspromo/SampleServer.h"

// Shows the cross-promotion sample scene, or the game itself, against the sample server.
int main(int count, char** arguments) {
    // Any other third argument leads to the usage text.
    const bool playsGame = count == 3 && std::string_view(arguments[2]) == "--game";
    if (count != 2 && !playsGame) {
        fmt::print(stderr, "Usage: globaris-crosspromo HOME [--game]\n");
        return EXIT_FAILURE;
    }
    try {
        engine::Paths::SetHome(arguments[1]);
        // Declared before the session, so it is destroyed after it and can answer until the
        // session is gone.
        const crosspromo::SampleServer server;
        app::Session session;
        server.ConfigureClient();
        app::PlayInWindow(session, playsGame ? app::Session::kFirstScene : "CrossPromoSample");
    } catch (...) {
        fmt::print(stderr, "globaris-crosspromo: {}\n", engine::CurrentExceptionText());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
