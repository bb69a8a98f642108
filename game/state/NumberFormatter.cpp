#include "game/state/NumberFormatter.h"

#include <algorithm>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"

namespace game {

using namespace engine;

std::string NumberFormatter::FormatEveryThirdPower(float target, bool IsInt) {
    constexpr float kFirstShortened = 10000;
    if (!(target >= kFirstShortened)) return IsInt ? ToText(ToInt(target)) : ToText(target, "0.##");

    float scaled = std::min(target, std::numeric_limits<float>::max()) / 1000;
    std::size_t power = 1;
    // Rounded, so that 999.999 thousand reads "1M" and not "1000k".
    for (; RoundToInt(scaled) >= 1000; ++power) scaled /= 1000;
    return Concat(ToText(scaled, "0.##"), shortNotation.at(power));
}

}  // namespace game
