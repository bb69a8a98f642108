/*
 * Makes identifiers from a fixed alphabet, either at random or by counting, where the text is
 * treated as a number whose digits are the characters of Chars in order.
 */
#include "sdk/foundation/text/SimpleGuid.h"

#include "engine/core/Random.h"
#include "sdk/foundation/core/Exceptions.h"

namespace Velmora::Utility {

std::string SimpleGuid::NewGuid(int length) {
    std::string guid = FirstGuid(length);
    for (char& character : guid) character = engine::Random::Pick(Chars);
    return guid;
}

std::string SimpleGuid::FirstGuid(int length) {
    return std::string(length, Chars.front());
}

std::string SimpleGuid::NextGuid(std::string previousGuid, int maxLength) {
    // Counts up from the last character and carries to the left while a digit wraps: "Az" becomes
    // "B0". A character outside Chars becomes "0" and ends the carry.
    for (auto digit = previousGuid.rbegin(); digit != previousGuid.rend(); ++digit) {
        const std::size_t position = Chars.find(*digit);
        const std::size_t next = position == Chars.npos ? 0 : position + 1;
        *digit = Chars[next % Chars.size()];
        if (next < Chars.size()) return previousGuid;
    }
    // Reached only when every digit has wrapped, so one more is needed: "zz" becomes "000", or
    // throws if maxLength is 2.
    if (maxLength >= 1 && std::ssize(previousGuid) >= maxLength) {
        throw Exception("Unable to create next guid within provided length.");
    }
    return previousGuid + Chars.front();
}

std::string SimpleGuid::NextGuidOfLength(std::string previousGuid, int length) {
    // A shorter identifier is not continued: "7" with length 3 gives "000".
    if (previousGuid.empty() || std::ssize(previousGuid) < length) return FirstGuid(length);
    return NextGuid(std::move(previousGuid), length);
}

}  // namespace Velmora::Utility
