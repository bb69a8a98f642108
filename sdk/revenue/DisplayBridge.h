#pragma once

#include <cmath>

namespace Velmora::BusinessLogic {

struct DisplayMetrics {
    // Seven inches or more from corner to corner.
    bool IsTablet() const { return xdpi > 0 && ydpi > 0 && std::hypot(widthPixels / xdpi, heightPixels / ydpi) >= 7; }

    float widthPixels = 0;
    float heightPixels = 0;
    float xdpi = 0;
    float ydpi = 0;
};

// The bridge to the device's screen.
class DisplayBridge {
public:
    virtual ~DisplayBridge() = default;
    virtual DisplayMetrics GetMetrics() = 0;
};

}  // namespace Velmora::BusinessLogic
