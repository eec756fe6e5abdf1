#pragma once

#include <span>
#include <vector>

#include "adapters/media/libav.h"
#include "platform/recorders.h"

namespace Vantle::Desktop {

// Encodes into one file, on the caller's thread. Every operation throws when it fails.
class MediaWriter {
public:
    MediaWriter(const std::string& path, const Mp4Settings& settings);
    MediaWriter(const std::string& path, const GifSettings& settings);
    // 16-bit WAV.
    MediaWriter(const std::string& path, const AudioFormat& format);

    void WriteFrame(const Bitmap& picture, double seconds);
    void WriteSamples(std::span<const float> samples);
    void Finish();

private:
    struct Track {
        Libav::Owned<AVCodecContext> encoder;
        AVStream* stream = nullptr;
        std::int64_t nextTime = 0;  // in the encoder's time base
    };

    MediaWriter(const std::string& path, const char* container);
    AVCodecContext& AddVideo(const AVCodec* codec, PixelSize size, AVPixelFormat format, AVRational timeBase);
    void AddAudio(AVCodecID codec, AVSampleFormat sampleFormat, const AudioFormat& format, int bitRate);
    void Open();
    void EncodeWaitingSamples();
    // No frame drains the encoder.
    void Encode(Track& track, const AVFrame* frame);

    Libav::Owned<AVFormatContext> file_;
    Track video_, audio_;
    Libav::Owned<SwsContext> scaler_;
    // In the video's time base. A GIF's frames follow each other whenever they were taken.
    std::int64_t frameLength_ = 1;
    bool followsClock_ = true;
    std::vector<float> waitingSamples_;
};

}  // namespace Vantle::Desktop
