#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

// Short notation for every amount on screen: 9999, 10k, 123.46k, 1.5M (1,5M where the language writes a comma).
struct NumberFormatter {
    NumberFormatter() = delete;

    // One suffix for each power of a thousand, which covers every float.
    static constexpr std::array<std::string_view, 13> shortNotation = {"",   "k",  "M",  "B",  "T",  "Q",  "Qi",
                                                                       "Sx", "Sp", "Oc", "No", "Dc", "UDc"};

    // IsInt cuts off the fraction of a value that is too small for a suffix. Infinity reads as the largest float.
    static std::string FormatEveryThirdPower(float target, bool IsInt);
    // A factor or a share, written with a picture such as "0.##" and the decimal separator of the player's language.
    // Only for showing: saves and settings keep their own text.
    static std::string Decimals(float value, std::string_view pattern = "0.##");
};

}  // namespace game
