#pragma once

#include <string>
#include <string_view>

#include "engine/core/FormatError.h"

namespace engine {

// The gzip format, on whole byte strings.
class Gzip {
public:
    static std::string Compress(std::string_view bytes);
    // Throws FormatError for damaged or cut-off input, and for input that expands beyond the limit.
    static std::string Decompress(std::string_view bytes, std::size_t limit = 256 << 20);
};

}  // namespace engine
