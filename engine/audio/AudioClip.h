#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// A sound that can be played. It is a cheap value, and a default one is empty.
class AudioClip {
public:
    AudioClip() = default;
    // "button" is assets/audio/button.ogg. Throws std::runtime_error if it is missing or undecodable.
    static AudioClip Load(std::string_view name);

    explicit operator bool() const { return !file_.empty(); }
    bool operator==(const AudioClip&) const = default;

    // In seconds.
    float Length() const { return length_; }
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    float length_ = 0;
};

}  // namespace engine
