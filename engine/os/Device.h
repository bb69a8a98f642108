#pragma once

#include <string>
#include <string_view>

namespace engine {

// Facts about the machine that the game runs on.
class Device {
public:
    static std::string Model();
    static std::string OperatingSystem();  // "Debian GNU/Linux 12 (bookworm), Linux 6.1.0"
    static int MemoryMegabytes();
    // Hands the system the memory that this process has freed but its allocator still holds, after a large release.
    static void ReturnFreedMemory();
    // Since this process was started, in the system's steps of 10 ms; 0 where the system does not say.
    static double SecondsSinceLaunch();
    // 32 hexadecimal digits, drawn once for each save folder; it says nothing about the hardware.
    static std::string UniqueId();

    // The player's locale, from the environment
    static std::string Language();  // "de"; "en" when none is set
    static std::string Region();    // "DE"; "" when none is set

    // Whether a network other than the loopback is up. Nothing is sent to find out.
    static bool IsOnline();

    // Stand-ins for the machine's answers, so that a run is the same everywhere
    static void OverrideLocale(std::string_view name);  // "de_DE.UTF-8" or "de-DE"
    static void OverrideOnline(bool online);
};

// Facts about this build of the game.
struct AppInfo {
    static constexpr const char* kProductName = "Globaris";
    static constexpr const char* kCompanyName = "Pendrel";
    static constexpr const char* kIdentifier = "com.pendrel.globaris";
    static std::string Version();
};

}  // namespace engine
