/*
 * Encodes pictures and sound into an MP4, GIF or WAV file with FFmpeg. Each public constructor
 * begins a container, adds its tracks and only then opens the encoders and writes the header.
 * Pictures and blocks of samples are converted to the encoder's format, stamped with the track's
 * next time and passed through one encoding routine to the muxer. Finish must come last, as it
 * drains the encoders and completes the file.
 */
#include "adapters/media/media_writer.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Vantle::Desktop {

using Libav::Check;
using Libav::Owned;

namespace {

// GIF stores its frame delays in hundredths of a second.
constexpr int GIF_TICKS_PER_SECOND = 100;
// Used when an encoder reports no frame size of its own, as PCM does.
constexpr int WAV_BLOCK_LENGTH = 1024;

Owned<AVCodecContext> NewEncoder(const AVCodec* codec) {
    if (!codec) throw std::runtime_error("This build of FFmpeg lacks an encoder");
    return Owned<AVCodecContext>(avcodec_alloc_context3(codec));
}

}  // namespace

MediaWriter::MediaWriter(const std::string& path, const char* container) {
    Libav::Silence();
    AVFormatContext* file = nullptr;
    Check(avformat_alloc_output_context2(&file, nullptr, container, Libav::FileUrl(path).c_str()),
          "begin a file");
    file_.reset(file);
}

MediaWriter::MediaWriter(const std::string& path, const Mp4Settings& settings) : MediaWriter(path, "mp4") {
    const int rate = settings.framesPerSecond;
    AVCodecContext& video =
        AddVideo(avcodec_find_encoder(AV_CODEC_ID_H264), settings.size, AV_PIX_FMT_YUV420P, {1, rate});
    video.framerate = {rate, 1};
    video.bit_rate = settings.videoBitRate;
    // The interval is in seconds and the encoder counts frames: 2 s at 30 frames a second gives
    // 60.
    video.gop_size = settings.keyFrameInterval * rate;
    // Without B-frames, packets leave the encoder in display order.
    video.max_b_frames = 0;
    video.colorspace = AVCOL_SPC_SMPTE170M;  // what the scaler produces
    video.color_range = AVCOL_RANGE_MPEG;
    // The result is ignored, so an H.264 encoder that lacks this option still works.
    av_opt_set(video.priv_data, "preset", "veryfast", 0);
    if (settings.audio.channels > 0) {
        AddAudio(AV_CODEC_ID_AAC, AV_SAMPLE_FMT_FLTP, settings.audio, settings.audioBitRate);
    }
    // The index goes first, so that a page can play the file while it loads.
    av_opt_set(file_->priv_data, "movflags", "faststart", 0);
    Open();
}

MediaWriter::MediaWriter(const std::string& path, const GifSettings& settings) : MediaWriter(path, "gif") {
    AddVideo(avcodec_find_encoder(AV_CODEC_ID_GIF), settings.size, AV_PIX_FMT_RGB8,
             {1, GIF_TICKS_PER_SECOND});
    // At least one tick, so that time always advances: 0.033 s rounds to 3 ticks, and 0.004 s
    // would round to 0.
    frameLength_ = std::max(1L, std::lround(settings.frameSeconds * GIF_TICKS_PER_SECOND));
    followsClock_ = false;
    // Shows the last frame as long as the others before the GIF repeats.
    av_opt_set_int(file_->priv_data, "final_delay", frameLength_, 0);
    Open();
}

MediaWriter::MediaWriter(const std::string& path, const AudioFormat& format) : MediaWriter(path, "wav") {
    AddAudio(AV_CODEC_ID_PCM_S16LE, AV_SAMPLE_FMT_S16, format, 0);
    Open();
}

AVCodecContext& MediaWriter::AddVideo(const AVCodec* codec, PixelSize size, AVPixelFormat format,
                                      AVRational timeBase) {
    video_.encoder = NewEncoder(codec);
    AVCodecContext& encoder = *video_.encoder;
    encoder.width = size.x;
    encoder.height = size.y;
    encoder.pix_fmt = format;
    encoder.time_base = timeBase;
    return encoder;
}

void MediaWriter::AddAudio(AVCodecID codec, AVSampleFormat sampleFormat, const AudioFormat& format,
                           int bitRate) {
    audio_.encoder = NewEncoder(avcodec_find_encoder(codec));
    AVCodecContext& encoder = *audio_.encoder;
    encoder.sample_fmt = sampleFormat;
    encoder.sample_rate = format.sampleRate;
    encoder.time_base = {1, format.sampleRate};
    encoder.bit_rate = bitRate;
    av_channel_layout_default(&encoder.ch_layout, format.channels);
}

// The order matters: the header flag is set before an encoder opens, its parameters are copied
// after that, and the file's header needs every stream described.
void MediaWriter::Open() {
    for (Track* track : {&video_, &audio_}) {
        AVCodecContext* encoder = track->encoder.get();
        if (!encoder) continue;
        if (file_->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(encoder, nullptr, nullptr),
              std::string("start the encoder ") + encoder->codec->name);
        track->stream = avformat_new_stream(file_.get(), nullptr);
        track->stream->time_base = encoder->time_base;
        Check(avcodec_parameters_from_context(track->stream->codecpar, encoder), "describe a track");
    }
    Check(avio_open(&file_->pb, file_->url, AVIO_FLAG_WRITE), std::string("create ") + file_->url);
    Check(avformat_write_header(file_.get(), nullptr), "write the file's header");
}

void MediaWriter::WriteFrame(const Bitmap& picture, double seconds) {
    if (!video_.encoder) return;
    const AVCodecContext& encoder = *video_.encoder;
    // Truncation would put a quotient of 2.9999999 in slot 2, and the small addition brings it to
    // 3. Without the clock, the given seconds are ignored and frames simply follow each other.
    const auto time = followsClock_ ? static_cast<std::int64_t>(seconds / av_q2d(encoder.time_base) + 1e-5)
                                    : video_.nextTime;
    // Drops a picture whose slot is already taken, which also keeps timestamps rising. At 30
    // frames a second and a length of one slot, pictures at 0.100 and 0.120 s both fall in slot 3.
    if (time < video_.nextTime) return;

    const auto source = Libav::NewPicture(picture.width, picture.height, AV_PIX_FMT_RGBA);
    for (int row = 0; row < picture.height; ++row) {
        // Flips the picture, whose rows run bottom up. Rows are copied one by one because FFmpeg
        // may pad its lines.
        std::memcpy(source->data[0] + row * source->linesize[0], &picture.at(0, picture.height - 1 - row),
                    picture.width * sizeof(Pixel));
    }
    const auto frame = Libav::NewPicture(encoder.width, encoder.height, encoder.pix_fmt);
    Libav::Convert(scaler_, *source, *frame);
    frame->pts = time;
    video_.nextTime = time + frameLength_;
    Encode(video_, frame.get());
}

void MediaWriter::WriteSamples(std::span<const float> samples) {
    if (!audio_.encoder) return;
    const AVCodecContext& encoder = *audio_.encoder;
    const std::size_t block = encoder.frame_size > 0 ? encoder.frame_size : WAV_BLOCK_LENGTH;
    for (const float sample : samples) {
        // Out-of-range samples are clamped and non-finite ones become silence, which keeps the
        // later conversion to 16 bits in range.
        waitingSamples_.push_back(std::isfinite(sample) ? std::clamp(sample, -1.f, 1.f) : 0);
        // The buffer counts single floats, so a block of 1024 in stereo is full at 2048.
        if (waitingSamples_.size() == block * encoder.ch_layout.nb_channels) EncodeWaitingSamples();
    }
}

void MediaWriter::EncodeWaitingSamples() {
    const AVCodecContext& encoder = *audio_.encoder;
    const int channels = encoder.ch_layout.nb_channels;
    const Owned<AVFrame> frame(av_frame_alloc());
    // Normally a full block; from Finish it is whatever remains, and possibly nothing.
    frame->nb_samples = static_cast<int>(waitingSamples_.size()) / channels;
    if (frame->nb_samples == 0) return;
    frame->format = encoder.sample_fmt;
    av_channel_layout_copy(&frame->ch_layout, &encoder.ch_layout);
    Check(av_frame_get_buffer(frame.get(), 0), "make room for sound");

    for (int i = 0; i < frame->nb_samples * channels; ++i) {
        // Planar formats keep each channel apart: in stereo, sample 5 goes to channel 1 at
        // position 2. The 16-bit format stays interleaved.
        if (encoder.sample_fmt == AV_SAMPLE_FMT_FLTP) {
            reinterpret_cast<float*>(frame->extended_data[i % channels])[i / channels] = waitingSamples_[i];
        } else {
            reinterpret_cast<std::int16_t*>(frame->data[0])[i] =
                static_cast<std::int16_t>(std::lround(waitingSamples_[i] * INT16_MAX));
        }
    }
    waitingSamples_.clear();
    frame->pts = audio_.nextTime;
    // The audio time base is one sample period, so the length of a block is also its duration.
    audio_.nextTime += frame->nb_samples;
    Encode(audio_, frame.get());
}

void MediaWriter::Encode(Track& track, const AVFrame* frame) {
    // A null frame tells the encoder that no more input follows, and the loop below then empties
    // it.
    Check(avcodec_send_frame(track.encoder.get(), frame), "encode");
    const Owned<AVPacket> packet(av_packet_alloc());
    for (;;) {
        const int result = avcodec_receive_packet(track.encoder.get(), packet.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        Check(result, "encode");
        // Set before rescaling, since the length is in the encoder's units. The muxer may have
        // picked another time base for the stream when it wrote the header.
        if (&track == &video_) packet->duration = frameLength_;
        av_packet_rescale_ts(packet.get(), track.encoder->time_base, track.stream->time_base);
        packet->stream_index = track.stream->index;
        // Takes over the packet's data and leaves the packet blank, ready for the next round.
        Check(av_interleaved_write_frame(file_.get(), packet.get()), "write to the file");
    }
}

void MediaWriter::Finish() {
    if (video_.encoder) {
        if (video_.nextTime == 0) throw std::runtime_error("No frame was recorded");
        Encode(video_, nullptr);
    }
    if (audio_.encoder) {
        if (video_.encoder) {
            // Without a microphone the sound track would be missing, and players differ over a short one.
            const auto end =
                av_rescale_q(video_.nextTime, video_.encoder->time_base, audio_.encoder->time_base);
            // Pads with silence up to the end of the video. For 1 s at 48000 Hz in stereo, with
            // 40000 instants encoded and 1000 floats waiting, that is 8000 * 2 - 1000 = 15000
            // floats. Longer sound is left as it is.
            const auto missing =
                (end - audio_.nextTime) * audio_.encoder->ch_layout.nb_channels - std::ssize(waitingSamples_);
            if (missing > 0) WriteSamples(std::vector<float>(missing));
        }
        // The remainder must go in before the null frame, after which the encoder takes no more.
        EncodeWaitingSamples();
        if (audio_.nextTime == 0) throw std::runtime_error("No sound was recorded");
        Encode(audio_, nullptr);
    }
    Check(av_write_trailer(file_.get()), "finish the file");
    // Closing can still fail on buffered data, so it is checked. It also clears the pointer, so
    // the file's deleter does not close it twice.
    Check(avio_closep(&file_->pb), "close the file");
}

}  // namespace Vantle::Desktop
