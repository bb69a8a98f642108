/*
 * Decodes the video track of an MP4 one picture ahead. Stream holds the picture on show and the
 * upcoming one, whose timestamp tells AdvanceTo when to swap them. Decode pulls pictures from the
 * codec and feeds it packets whenever it asks for more. Picture converts the one on show to RGBA,
 * and Rewind seeks back and refills both.
 */
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/video/MediaFile.h"

namespace engine {
namespace {

struct Free {
    // The library's free functions clear the pointer they are given, which here is just the local
    // copy.
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

constexpr std::int64_t kMaxPixels = 4096 * 4096;
// The converter works in blocks of pixels, and leaves out a last block that the row has no room for.
constexpr int kConverterBlock = 32;

}  // namespace

struct VideoDecoder::Stream {
    explicit Stream(const std::filesystem::path& path) : file(path, "mp4") {
        const AVCodec* decoder = nullptr;
        const int index = file.Check(av_find_best_stream(file.Context(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0));
        track = file.Context()->streams[index];
        codec.reset(avcodec_alloc_context3(decoder));
        file.Check(avcodec_parameters_to_context(codec.get(), track->codecpar));
        codec->max_pixels = kMaxPixels;
        file.Check(avcodec_open2(codec.get(), decoder, nullptr));
        // The first picture fixes the output size; Picture() scales later ones to it if theirs
        // differs.
        ReadFirstPictures();
        width = shown->width;
        height = shown->height;
    }

    void ReadFirstPictures() {
        if (!Decode(*shown)) file.Check(AVERROR_INVALIDDATA);
        firstTimestamp = shown->best_effort_timestamp;
        hasUpcoming = Decode(*upcoming);
    }

    // False once the file has no more pictures.
    bool Decode(AVFrame& frame) {
        int result;
        while ((result = avcodec_receive_frame(codec.get(), &frame)) == AVERROR(EAGAIN)) FeedPacket();
        // The end of the file is an ordinary result, while any other failure throws in Check.
        return result != AVERROR_EOF && file.Check(result) == 0;
    }

    void FeedPacket() {
        av_packet_unref(packet.get());
        const int result = av_read_frame(file.Context(), packet.get());
        if (result == AVERROR_EOF) {
            // An empty packet tells the codec that no more will come. It then hands out the
            // pictures it still holds and reports the end instead of asking again, which ends the
            // loop in Decode.
            file.Check(avcodec_send_packet(codec.get(), nullptr));
        } else if (file.Check(result) == 0 && packet->stream_index == track->index) {
            file.Check(avcodec_send_packet(codec.get(), packet.get()));
        }
    }

    double UpcomingTime() const {
        // Counted from the first picture, since a track's timestamps need not start at 0.
        return (static_cast<double>(upcoming->best_effort_timestamp) - firstTimestamp) * av_q2d(track->time_base);
    }

    // Declared first and so destroyed last; track points into its context.
    MediaFile file;
    AVStream* track = nullptr;
    Owned<AVCodecContext> codec;
    Owned<AVPacket> packet{av_packet_alloc()};
    Owned<AVFrame> shown{av_frame_alloc()};
    Owned<AVFrame> upcoming{av_frame_alloc()};
    Owned<SwsContext> converter;
    bool hasUpcoming = false;
    std::int64_t firstTimestamp = 0;
    int width = 0;
    int height = 0;
};

VideoDecoder::VideoDecoder(const std::filesystem::path& file) : stream_(std::make_unique<Stream>(file)) {}
VideoDecoder::~VideoDecoder() = default;

double VideoDecoder::Duration() const {
    return stream_->file.Duration();
}

bool VideoDecoder::AdvanceTo(double seconds) {
    Stream& s = *stream_;
    bool changed = false;
    // Passes over pictures whose time has gone by, but decodes each, as later ones may build on
    // them. With pictures every 0.04 seconds, 0.1 shows the one at 0.08 and keeps 0.12 upcoming.
    while (s.hasUpcoming && s.UpcomingTime() <= seconds) {
        std::swap(s.shown, s.upcoming);
        s.hasUpcoming = s.Decode(*s.upcoming);
        changed = true;
    }
    return changed;
}

void VideoDecoder::Rewind() {
    Stream& s = *stream_;
    s.file.Check(av_seek_frame(s.file.Context(), s.track->index, s.firstTimestamp, AVSEEK_FLAG_BACKWARD));
    // Drops pictures from before the seek, and lets a codec that had reached its end take packets
    // again.
    avcodec_flush_buffers(s.codec.get());
    s.ReadFirstPictures();
}

Bitmap VideoDecoder::Picture() {
    Stream& s = *stream_;
    const AVFrame& frame = *s.shown;
    // Takes over the old converter and either reuses it or frees it for a new one, hence the
    // release.
    s.converter.reset(sws_getCachedContext(s.converter.release(), frame.width, frame.height,
                                           static_cast<AVPixelFormat>(frame.format), s.width, s.height, AV_PIX_FMT_RGBA,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!s.converter) s.file.Check(AVERROR_INVALIDDATA);

    // Leaves 1 to 32 spare pixels on each row: a width of 1920 gives 1952. The crop below removes
    // them.
    const int rowLength = (s.width / kConverterBlock + 1) * kConverterBlock;
    Bitmap padded(rowLength, s.height);
    std::uint8_t* const planes[4] = {&padded.At(0, 0).r};
    const int strides[4] = {4 * rowLength};
    sws_scale(s.converter.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    return padded.Cropped({0, 0}, {s.width, s.height});
}

}  // namespace engine
