/*
 * Runs bytes through OpenSSL's one-shot digest call and writes the result as text.
 */
#include "engine/os/Digest.h"

#include <openssl/evp.h>

#include "engine/core/Strings.h"

namespace engine {
namespace {

std::string HexDigest(const EVP_MD* algorithm, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr)) {
        throw std::runtime_error("The digest algorithm is not available.");
    }
    // The buffer fits the longest digest, so the size matters: MD5 fills 16 bytes.
    return ToHex({reinterpret_cast<const char*>(digest), size});
}

}  // namespace

std::string Digest::Md5(std::string_view bytes) {
    return HexDigest(EVP_md5(), bytes);
}

}  // namespace engine
