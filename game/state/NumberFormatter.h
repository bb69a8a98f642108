#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

// Short notation for every amount on screen: 9999, 10k, 123.46k, 1.5M.
struct NumberFormatter {
    NumberFormatter() = delete;

    // One suffix for each power of a thousand, which covers every float.
    static constexpr std::array<std::string_view, 13> shortNotation = {"",   "k",  "M",  "B",  "T",  "Q",  "Qi",
                                                                       "Sx", "Sp", "Oc", "No", "Dc", "UDc"};

    // IsInt cuts off the fraction of a value that is too small for a suffix. Infinity reads as the largest float.
    static std::string FormatEveryThirdPower(float target, bool IsInt);
};

}  // namespace game
