/*
 * Turns a clip name into a path and a length. The first load opens the file for its duration, and
 * later ones read it from a shared map.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/core/Static.h"
#include "engine/os/Paths.h"
#include "engine/video/MediaFile.h"

namespace engine {
namespace {
Static<std::map<std::filesystem::path, float>> lengths;
}

AudioClip AudioClip::Load(std::string_view name) {
    AudioClip clip;
    if (name.empty()) return clip;
    clip.file_ = Paths::Assets() / "audio" / (std::string(name) + ".ogg");
    if (!lengths->contains(clip.file_)) {
        // If opening the file throws, nothing is stored and the next Load tries again.
        lengths->emplace(clip.file_, static_cast<float>(MediaFile(clip.file_, "ogg").Duration()));
    }
    clip.length_ = lengths->at(clip.file_);
    return clip;
}

}  // namespace engine
