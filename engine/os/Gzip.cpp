/*
 * Compresses and expands whole strings with zlib. Each public method starts a stream and passes it
 * to one shared loop, together with the matching step and end functions.
 */
#include "engine/os/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

namespace engine {
namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;  // adding 16 selects the gzip wrapper

// Runs a started stream over the whole input, and ends it.
std::string Drain(z_stream& stream, int (*step)(z_streamp, int), int (*end)(z_streamp), std::string_view input,
                  std::size_t limit) {
    // Ends the stream on every way out, the throws included.
    const std::unique_ptr<z_stream, int (*)(z_streamp)> owner(&stream, end);
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    char block[1 << 14];
    for (int result = Z_OK; result != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        result = step(&stream, Z_FINISH);
        // Z_OK or Z_BUF_ERROR with a full block means that more output is waiting. With room left
        // in the block, the input ran out too early.
        const bool wantsRoom = (result == Z_OK || result == Z_BUF_ERROR) && stream.avail_out == 0;
        if (result != Z_STREAM_END && !wantsRoom) throw FormatError("The gzip data is damaged or cut off.");
        output.append(block, sizeof block - stream.avail_out);
        // Tested after each block of 16384 bytes, so the output overshoots the limit by no more
        // than one block.
        if (output.size() > limit) throw FormatError("The gzip data expands to more than is allowed.");
    }
    return output;
}

}  // namespace

std::string Gzip::Compress(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY)) {
        throw std::bad_alloc();
    }
    // No size exceeds npos, so compression has no limit.
    return Drain(stream, deflate, deflateEnd, bytes, std::string::npos);
}

std::string Gzip::Decompress(std::string_view bytes, std::size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow)) throw std::bad_alloc();
    return Drain(stream, inflate, inflateEnd, bytes, limit);
}

}  // namespace engine
