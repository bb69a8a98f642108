#pragma once

#include "engine/os/Digest.h"

namespace Velmora::Utility {

// Digests that identify a piece of data.
class CryptographyUtility {
public:
    // 32 lower-case hexadecimal digits for UTF-8 text or any other bytes.
    static std::string MD5(std::string_view input) { return engine::Digest::Md5(input); }
};

}  // namespace Velmora::Utility
