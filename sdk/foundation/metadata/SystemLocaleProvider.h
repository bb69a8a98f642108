#pragma once

#include "sdk/foundation/text/CultureInfo.h"

namespace Velmora::Metadata {

// The device's culture and region, read once before the first scene.
class SystemLocaleProvider {
public:
    static void Initialize();

    static Velmora::CultureInfo CultureInfo();  // the invariant one until Initialize
    static Velmora::RegionInfo RegionInfo();
    static void SetCultureInfo(Velmora::CultureInfo culture);
    static void SetRegionInfo(Velmora::RegionInfo region);
};

}  // namespace Velmora::Metadata
