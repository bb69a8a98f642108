/*
 * Finds out the platform from a text resource and keeps the number in a static that all callers
 * share. Current reads the resource on demand, ReloadCurrentPlatformFile reads it again in any
 * case, and GetPlatformName turns a number into its name.
 */
#include "sdk/foundation/host/Platform.h"

#include "engine/assets/Resources.h"
#include "engine/core/Numbers.h"
#include "engine/core/Static.h"

namespace Velmora {
namespace {

// Any negative value means that there is no answer yet. That covers both the initial -1 and
// MissingPlatformFile, so Current tries again after either.
engine::Static<int> current{-1};
engine::Static<engine::Delegate<int>> platformChanged;

}  // namespace

int Platform::Current() {
    if (*current < 0) ReloadCurrentPlatformFile();
    return *current;
}

std::string Platform::GetPlatformName(int platform) {
    // The position is the platform's number, so the order must match the enum. Number 6 has no
    // constant and needs its filler, or macOS at 7 and all after it would shift.
    static constexpr std::array kNames{"Unknown",
                                       "iOS",
                                       "tvOS",
                                       "Android",
                                       "Amazon",
                                       "WSAPlayer",
                                       "Unknown",
                                       "macOS",
                                       "WindowsStandalone",
                                       "Linux",
                                       "WebGL",
                                       "SamsungTV",
                                       "Nintendo Switch",
                                       "Dedicated Server",
                                       "PS4",
                                       "PS5",
                                       "XboxOne",
                                       "XboxSeries"};
    // Numbers outside the table, such as -2 for a missing file or 18, give the name at 0.
    return kNames[platform >= 0 && platform < std::ssize(kNames) ? platform : Unknown];
}

int Platform::ReadPlatformFile() {
    const auto text = engine::Resources::ReadText(std::string(PlatformFileResourcePath) + ".txt");
    // Text that is no number counts as Unknown, which is 0 and therefore kept by Current, unlike a
    // missing file.
    return text ? engine::TryParseInt(*text).value_or(Unknown) : MissingPlatformFile;
}

void Platform::ReloadCurrentPlatformFile() {
    // Does not raise PlatformChanged; that is left to whoever switches the platform.
    current = ReadPlatformFile();
}

engine::Delegate<int>& Platform::PlatformChanged() {
    return *platformChanged;
}

}  // namespace Velmora
