#pragma once

#include <vector>

#include "adapters/media/libav.h"
#include "engine/bitmap.h"
#include "platform/microphone.h"

// These decode on the caller's thread, and throw when a file cannot be read.
namespace Vantle::Desktop {

// The best track of one kind in a file.
class TrackDecoder {
public:
    TrackDecoder(const std::string& path, AVMediaType kind);

    const AVStream& stream() const { return *stream_; }
    // Null at the end. Valid until the next call.
    const AVPacket* NextPacket();
    // Null at the end.
    Libav::Owned<AVFrame> NextFrame();
    // To the last key frame that is not after that time of the track.
    void Seek(std::int64_t time);

private:
    Libav::Owned<AVFormatContext> file_;
    Libav::Owned<AVCodecContext> decoder_;
    Libav::Owned<AVPacket> packet_{av_packet_alloc()};
    AVStream* stream_ = nullptr;
};

class VideoDecoder {
public:
    explicit VideoDecoder(const std::string& path);

    std::int64_t frameCount() const { return std::ssize(times_); }
    // When that frame begins. The frame count gives the end of the video.
    double SecondsOf(std::int64_t index) const;
    // Upright. Quickest when the frames are asked for in order.
    Bitmap Frame(std::int64_t index);

private:
    Bitmap Upright(const AVFrame& frame);

    TrackDecoder track_;
    std::vector<std::int64_t> times_;
    std::int64_t end_ = 0;
    int quarterTurns_ = 0;  // counter-clockwise
    Libav::Owned<AVFrame> latest_;
    Libav::Owned<SwsContext> scaler_;
};

class AudioDecoder {
public:
    AudioDecoder(const std::string& path, AudioFormat format)
        : track_(path, AVMEDIA_TYPE_AUDIO), format_(format) {}

    // So many interleaved samples; fewer only at the end.
    std::vector<float> Read(std::size_t count);

private:
    void Append(AVFrame& frame);

    TrackDecoder track_;
    AudioFormat format_;
    Libav::Owned<SwrContext> resampler_{swr_alloc()};
    std::vector<float> decoded_;
};

}  // namespace Vantle::Desktop
