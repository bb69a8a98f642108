/*
 * Logs the message and tells the listeners before ending the process, since std::abort runs no
 * destructors or exit handlers.
 */
#include "sdk/foundation/testerui/CrashTest.h"

#include <cstdlib>

#include "engine/core/Console.h"

namespace Velmora::TesterGUI {

void CrashTest::Run(const std::string& message) {
    engine::Console::Error("Uncaught exception: " + message);
    Uncaught->RaiseGuarded("a crash report", message);
    *EndProcess ? (*EndProcess)() : std::abort();
}

}  // namespace Velmora::TesterGUI
