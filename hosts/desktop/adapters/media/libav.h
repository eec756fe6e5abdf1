#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <stdexcept>
#include <string>

// Ownership and errors for FFmpeg's libraries.
namespace Vantle::Desktop::Libav {

struct Free {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(AVFormatContext* file) const {
        if (file->iformat) return avformat_close_input(&file);
        avio_closep(&file->pb);
        avformat_free_context(file);
    }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

// Passes on what is not an error code.
inline int Check(int result, const std::string& doing) {
    if (result >= 0) return result;
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, text, sizeof text);
    throw std::runtime_error("Could not " + doing + ": " + text);
}

// Keeps a path with a colon in it from being taken for an address of some other protocol.
inline std::string FileUrl(const std::string& path) {
    return "file:" + path;
}

// Failures reach the app's log as exceptions; the libraries' own chatter on stderr adds nothing.
inline void Silence() {
    [[maybe_unused]] static const bool done = (av_log_set_level(AV_LOG_QUIET), true);
}

// A frame with room for a picture, aligned as the scaler wants it.
inline Owned<AVFrame> NewPicture(int width, int height, AVPixelFormat format) {
    Owned<AVFrame> frame(av_frame_alloc());
    frame->width = width;
    frame->height = height;
    frame->format = format;
    Check(av_frame_get_buffer(frame.get(), 0), "make room for a picture");
    return frame;
}

// Converts and scales one picture into another, keeping `scaler` for the next.
inline void Convert(Owned<SwsContext>& scaler, const AVFrame& from, AVFrame& to) {
    scaler.reset(sws_getCachedContext(scaler.release(), from.width, from.height,
                                      static_cast<AVPixelFormat>(from.format), to.width, to.height,
                                      static_cast<AVPixelFormat>(to.format),
                                      SWS_BILINEAR | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr));
    if (!scaler) throw std::runtime_error("Could not convert a picture");
    Check(sws_scale(scaler.get(), from.data, from.linesize, 0, from.height, to.data, to.linesize),
          "convert a picture");
}

}  // namespace Vantle::Desktop::Libav
