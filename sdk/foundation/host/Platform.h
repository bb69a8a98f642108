#pragma once

#include <array>
#include <string>

#include "engine/core/Delegate.h"

namespace Velmora {

// The platform that this build was made for, as its packaging wrote it into the assets.
class Platform {
public:
    enum : int {
        MissingPlatformFile = -2,
        Unknown = 0,
        iOS = 1,
        tvOS = 2,
        Android = 3,
        Amazon = 4,
        Windows = 5,
        WSAPlayer = 5,
        macOS = 7,
        WindowsStandalone = 8,
        Linux = 9,
        WebGL = 10,
        SamsungTV = 11,
        Switch = 12,
        DedicatedServer = 13,
        PS4 = 14,
        PS5 = 15,
        XboxOne = 16,
        XboxSeries = 17,
    };
    static constexpr std::array<int, 16> AllPlatforms{
        iOS,   tvOS,      Amazon, Android,         Windows, macOS, WindowsStandalone, Linux,
        WebGL, SamsungTV, Switch, DedicatedServer, PS4,     PS5,   XboxOne,           XboxSeries};
    static constexpr const char* CoreResourcesPath = "Assets/Core/Resources/";
    static constexpr const char* PlatformFileResourcePath = "Core/BuildDefines/platformInfo";

    // Read once; a missing file is looked for again each time.
    static int Current();
    static std::string CurrentPlatformName() { return GetPlatformName(Current()); }
    static std::string GetPlatformName(int platform);

    static int ReadPlatformFile();
    static void ReloadCurrentPlatformFile();
    // For the authoring tools to raise when they switch the platform.
    static engine::Delegate<int>& PlatformChanged();
};

}  // namespace Velmora
