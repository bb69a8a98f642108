#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// A picture could not be read, decoded or written.
class BitmapError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

// A picture in memory: RGBA with straight alpha, the top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // PNG, JPEG and SVG; all throw BitmapError. A size of 0 keeps an SVG's own size or proportions.
    static Bitmap Load(const std::filesystem::path& file);
    static Bitmap Decode(std::string_view bytes);
    static Bitmap FromSvg(std::string_view svg, glm::ivec2 size = {});
    std::string EncodePng() const;
    void SavePng(const std::filesystem::path& file) const;
    void SaveJpeg(const std::filesystem::path& file) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    glm::ivec2 Size() const { return {width_, height_}; }
    bool IsEmpty() const { return pixels_.empty(); }

    Pixel& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels_[IndexOf(x, y)]; }
    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }

    Bitmap Cropped(glm::ivec2 topLeft, glm::ivec2 size) const;
    Bitmap Resized(glm::ivec2 size) const;  // averages the covered pixels, weighted by alpha
    void FlipVertically();

private:
    std::size_t IndexOf(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the bitmap");
        return static_cast<std::size_t>(y) * width_ + x;
    }

    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
