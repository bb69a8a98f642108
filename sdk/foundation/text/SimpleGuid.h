#pragma once

#include <string>
#include <string_view>

namespace Velmora::Utility {

// Short identifiers of digits and letters, drawn at random or counted up.
class SimpleGuid {
public:
    static constexpr std::string_view Chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    static std::string NewGuid(int length);
    static std::string FirstGuid(int length);
    // After the last of one length comes the first of the next; beyond a positive maxLength that throws.
    static std::string NextGuid(std::string previousGuid, int maxLength = -1);
    static std::string NextGuidOfLength(std::string previousGuid, int length);
};

}  // namespace Velmora::Utility
