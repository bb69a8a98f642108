#pragma once

#include <string>
#include <string_view>

namespace engine {

// Digests of bytes, as lower-case hexadecimal text.
class Digest {
public:
    static std::string Md5(std::string_view bytes);  // for naming things; no proof against tampering
};

}  // namespace engine
