#pragma once

#include <filesystem>
#include <memory>

struct AVFormatContext;

namespace engine {

// An open sound or video container, for the engine's own decoders.
class MediaFile {
public:
    // `formats` lists the container kinds to accept: a downloaded file must not turn out to be a playlist that
    // reaches for other files. Throws std::runtime_error if the file is none of them.
    MediaFile(const std::filesystem::path& file, const char* formats);

    AVFormatContext* Context() const { return context_.get(); }
    double Duration() const;
    // Passes a decoder's result through, or throws the failure that it stands for.
    int Check(int result) const;

private:
    struct Closer {
        void operator()(AVFormatContext* context) const;
    };

    std::filesystem::path file_;
    std::unique_ptr<AVFormatContext, Closer> context_;
};

}  // namespace engine
