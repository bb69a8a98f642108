/*
 * Plays sound files through SDL_mixer on a fixed number of channels and keeps each decoded file
 * for reuse. A voice holds a channel and a serial, and its volume, pause and halt calls first
 * check through IsAudible that the channel is still its own. Until Open succeeds, new voices get
 * no channel and those calls do nothing.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "engine/core/Console.h"
#include "engine/core/Static.h"

namespace engine {
namespace {

constexpr int kChannels = 48;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

struct Device {
    ~Device() {
        // The chunks must be freed while the mixer is still open, and members would otherwise be
        // destroyed only after this body.
        sounds.clear();
        if (isOpen) Mix_CloseAudio();
    }

    // Null for a sound that cannot be decoded.
    Mix_Chunk* Decoded(const std::filesystem::path& file) {
        // A failed decode leaves its null entry in the map, so the error is logged once per file
        // and the file is not tried again.
        auto [entry, isNew] = sounds.try_emplace(file, nullptr, Mix_FreeChunk);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(file.c_str()));
            if (!entry->second) Console::Error("Cannot decode " + file.string() + ": " + Mix_GetError());
        }
        return entry->second.get();
    }

    bool isOpen = false;
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> sounds;
    // A channel is reused as soon as its sound ends; the serial tells a voice whether the channel is still its own.
    std::array<unsigned, kChannels> serials{};
    unsigned lastSerial = 0;
};

Static<Device> device;

// The mixer counts from 0 to MIX_MAX_VOLUME, which is 128, so 0.5 becomes 64.
int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

}  // namespace

void Speaker::Open() {
    if (device->isOpen) return;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        Console::Warning(std::string("No sound device, so the game runs silent: ") + Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    device->isOpen = true;
}

void Speaker::SetSuspended(bool suspended) {
    if (device->isOpen) Mix_MasterVolume(suspended ? 0 : MIX_MAX_VOLUME);
}

Speaker::Voice::Voice(const std::filesystem::path& file, bool loop, float volume) {
    if (!device->isOpen) return;
    Mix_Chunk* sound = device->Decoded(file);
    // Gives a free channel, or -1 when all are busy; the new sound is then skipped rather than
    // cutting off another.
    const int channel = Mix_GroupAvailable(-1);
    if (!sound || channel < 0) return;
    Mix_Volume(channel, MixerVolume(volume));
    channel_ = Mix_PlayChannel(channel, sound, loop ? -1 : 0);
    // If a voice holds channel 3 with serial 7 and its sound ends, the next voice there gets
    // serial 8. The first no longer matches, so its destructor cannot halt the newcomer.
    serial_ = device->serials[channel] = ++device->lastSerial;
}

Speaker::Voice::Voice(Voice&& other) noexcept : channel_(std::exchange(other.channel_, -1)), serial_(other.serial_) {}

// The old sound passes to the other voice and stops when that one is destroyed.
Speaker::Voice& Speaker::Voice::operator=(Voice&& other) noexcept {
    std::swap(channel_, other.channel_);
    std::swap(serial_, other.serial_);
    return *this;
}

Speaker::Voice::~Voice() {
    if (IsAudible()) Mix_HaltChannel(channel_);
}

void Speaker::Voice::SetVolume(float volume) {
    if (IsAudible()) Mix_Volume(channel_, MixerVolume(volume));
}

void Speaker::Voice::SetPaused(bool paused) {
    if (IsAudible()) paused ? Mix_Pause(channel_) : Mix_Resume(channel_);
}

void Speaker::Voice::Release() {
    channel_ = -1;
}

// The channel is tested first because -1 must not index the serials.
bool Speaker::Voice::IsAudible() const {
    return channel_ >= 0 && device->serials[channel_] == serial_;
}

}  // namespace engine
