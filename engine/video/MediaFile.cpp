/*
 * Opens a media container with libavformat, restricted to the given formats, and turns the
 * library's error codes into exceptions that name the file.
 */
#include "engine/video/MediaFile.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

MediaFile::MediaFile(const std::filesystem::path& file, const char* formats) : file_(file) {
    av_log_set_level(AV_LOG_QUIET);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", formats, 0);
    AVFormatContext* context = nullptr;
    // The explicit protocol keeps a colon in the path from being read as the name of another one.
    const int result = avformat_open_input(&context, ("file:" + file.string()).c_str(), nullptr, &options);
    // Opening leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    av_dict_free(&options);
    context_.reset(context);
    Check(result);
}

double MediaFile::Duration() const {
    double longest = 0;
    for (unsigned i = 0; i < context_->nb_streams; ++i) {
        const AVStream& stream = *context_->streams[i];
        // Durations count in units of the stream's time base. An unknown one is a large negative
        // number, which the 0 above outweighs.
        longest = std::max(longest, static_cast<double>(stream.duration) * av_q2d(stream.time_base));
    }
    return longest;
}

int MediaFile::Check(int result) const {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(fmt::format("Cannot decode {}: {}", file_.string(), reason));
}

void MediaFile::Closer::operator()(AVFormatContext* context) const {
    avformat_close_input(&context);
}

}  // namespace engine
