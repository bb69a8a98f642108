#pragma once

#include <initializer_list>
#include <string>

// Small GIF files written byte by byte, for the decoder and for the icons that animate them.
namespace gif_files {

inline std::string Bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

// Colour n of its sixteen has the red value n.
inline std::string Header(int width, int height) {
    std::string header = "GIF89a" + Bytes({width, width >> 8, height, height >> 8, 0x83, 0, 0});
    for (int color = 0; color < 16; ++color) header += Bytes({color, 0, 0});
    return header;
}

// The delay is in hundredths of a second.
inline std::string Control(int disposal, int transparentIndex = -1, int delay = 7) {
    return Bytes({0x21, 0xF9, 4, disposal | (transparentIndex >= 0), delay, delay >> 8, transparentIndex, 0});
}

// One pixel wide. With a minimum code size of 7 each code is a byte, and each gets a sub-block of its own.
inline std::string Column(int top, int height, std::initializer_list<int> codes, int flags = 0) {
    std::string image = Bytes({0x2C, 0, 0, top, 0, 1, 0, height, 0, flags, 7, 1, 128});
    for (const int code : codes) image += Bytes({1, code});
    return image + Bytes({1, 129, 0});
}

}  // namespace gif_files
