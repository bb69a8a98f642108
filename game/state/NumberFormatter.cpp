/*
 * Shortens an amount by dividing it by 1000 until it rounds below 1000, then appends the suffix
 * for the number of divisions.
 */
#include "game/state/NumberFormatter.h"

#include <algorithm>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "game/presentation/text/LocalizationManager.h"

namespace game {

using namespace engine;

std::string NumberFormatter::Decimals(float value, std::string_view pattern) {
    std::string text = ToText(value, pattern);
    std::ranges::replace(text, '.', LocalizationManager::DecimalSeparator());
    return text;
}

std::string NumberFormatter::FormatEveryThirdPower(float target, bool IsInt) {
    constexpr float kFirstShortened = 10000;
    // Negated so that NaN takes this branch too; negative amounts of whatever size also stay
    // unshortened.
    if (!(target >= kFirstShortened)) return IsInt ? ToText(ToInt(target)) : Decimals(target);

    // The largest float, about 3.4e38, is 340 after twelve divisions, which lands on the last
    // suffix.
    float scaled = std::min(target, std::numeric_limits<float>::max()) / 1000;
    std::size_t power = 1;
    // Rounded, so that 999.999 thousand reads "1M" and not "1000k".
    for (; RoundToInt(scaled) >= 1000; ++power) scaled /= 1000;
    return Concat(Decimals(scaled), shortNotation.at(power));
}

}  // namespace game
