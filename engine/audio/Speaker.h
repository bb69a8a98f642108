#pragma once

#include <filesystem>

namespace engine {

// The sound device. Only the program with a window opens it; everything else about audio works the same without.
class Speaker {
public:
    // Without a device it says so once and the game stays silent.
    static void Open();
    // While the game is in the background.
    static void SetSuspended(bool suspended);

    // One sound coming out of the device. It is silent when the device is closed or busy, and stops when destroyed.
    class Voice {
    public:
        Voice() = default;
        Voice(const std::filesystem::path& file, bool loop, float volume);
        Voice(Voice&& other) noexcept;
        Voice& operator=(Voice&& other) noexcept;
        ~Voice();

        void SetVolume(float volume);
        void SetPaused(bool paused);
        // Lets go of a sound whose time is up, so that the device can play what it still has in its buffer.
        void Release();

    private:
        bool IsAudible() const;

        int channel_ = -1;
        unsigned serial_ = 0;
    };
};

}  // namespace engine
