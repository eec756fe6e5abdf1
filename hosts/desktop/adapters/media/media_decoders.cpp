/*
 * Decodes one track of a media file with FFmpeg, into upright bitmaps or interleaved float
 * samples. A shared track decoder reads packets and turns them into frames, and the video and
 * audio decoders build on it. Video first runs through the whole file to collect frame times, then
 * seeks back to decode what is asked for. Audio goes strictly forward, resampling each frame into
 * a buffer that reads are served from.
 */
#include "adapters/media/media_decoders.h"

extern "C" {
#include <libavutil/display.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Vantle::Desktop {

using Libav::Check;
using Libav::Owned;

namespace {

constexpr std::int64_t MAX_FRAME_PIXELS = 8192 * 4608;

// Rounds the stored rotation to quarter turns from 0 to 3, counter-clockwise: -90 degrees gives
// (-1 + 4) % 4 = 3, and 180 gives 6 % 4 = 2. A missing matrix, or one without a finite angle,
// means no turn.
int QuarterTurnsOf(const AVStream& stream) {
    std::size_t size = 0;
    const std::uint8_t* matrix = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (!matrix || size < 9 * sizeof(std::int32_t)) return 0;
    const double degrees = av_display_rotation_get(reinterpret_cast<const std::int32_t*>(matrix));
    return std::isfinite(degrees) ? static_cast<int>(std::lround(degrees / 90) + 4) % 4 : 0;
}

}  // namespace

TrackDecoder::TrackDecoder(const std::string& path, AVMediaType kind) {
    Libav::Silence();
    AVFormatContext* file = nullptr;
    Check(avformat_open_input(&file, Libav::FileUrl(path).c_str(), nullptr, nullptr), "open " + path);
    // Ownership starts only here, because avformat_open_input frees the context itself when it
    // fails.
    file_.reset(file);
    Check(avformat_find_stream_info(file, nullptr), "read " + path);

    const AVCodec* codec = nullptr;
    const std::string finding = std::string("find ") + av_get_media_type_string(kind) + " in " + path;
    stream_ = file->streams[Check(av_find_best_stream(file, kind, -1, -1, &codec, 0), finding)];
    // Lets the demuxer skip the other tracks; NextPacket still filters out packets that come
    // through.
    for (unsigned i = 0; i < file->nb_streams; ++i) {
        if (file->streams[i] != stream_) file->streams[i]->discard = AVDISCARD_ALL;
    }
    decoder_.reset(avcodec_alloc_context3(codec));
    decoder_->max_pixels = MAX_FRAME_PIXELS;
    Check(avcodec_parameters_to_context(decoder_.get(), stream_->codecpar), "read " + path);
    Check(avcodec_open2(decoder_.get(), codec, nullptr), "decode " + path);
}

const AVPacket* TrackDecoder::NextPacket() {
    do {
        av_packet_unref(packet_.get());
        // Any read failure counts as the end of the track, not just a proper end of file.
        if (av_read_frame(file_.get(), packet_.get()) < 0) return nullptr;
    } while (packet_->stream_index != stream_->index);
    return packet_.get();
}

Owned<AVFrame> TrackDecoder::NextFrame() {
    Owned<AVFrame> frame(av_frame_alloc());
    for (;;) {
        // Receiving comes before sending, so a packet is sent only when the decoder asks for one.
        // At the end NextPacket gives null, which makes the decoder release the frames it still
        // holds before it reports the end.
        const int result = avcodec_receive_frame(decoder_.get(), frame.get());
        if (result == AVERROR_EOF) return nullptr;
        if (result != AVERROR(EAGAIN)) {
            Check(result, "decode");
            return frame;
        }
        Check(avcodec_send_packet(decoder_.get(), NextPacket()), "decode");
    }
}

void TrackDecoder::Seek(std::int64_t time) {
    // Some containers index their first frame a little after its own time.
    if (av_seek_frame(file_.get(), stream_->index, time, AVSEEK_FLAG_BACKWARD) < 0) {
        Check(av_seek_frame(file_.get(), stream_->index, time, 0), "seek");
    }
    // Drops frames from the old position and also clears the end state, so decoding can resume
    // after the track has run out.
    avcodec_flush_buffers(decoder_.get());
}

VideoDecoder::VideoDecoder(const std::string& path)
    : track_(path, AVMEDIA_TYPE_VIDEO), quarterTurns_(QuarterTurnsOf(track_.stream())) {
    // Frames need not be evenly spaced, and not every container counts them.
    while (const AVPacket* packet = track_.NextPacket()) {
        const std::int64_t time = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if (time == AV_NOPTS_VALUE || (packet->flags & AV_PKT_FLAG_DISCARD)) continue;
        times_.push_back(time);
        // The end is the latest finish of any frame, added with saturation so that an extreme
        // duration cannot overflow.
        end_ = std::max(end_, av_sat_add64(time, packet->duration));
    }
    if (times_.empty()) throw std::runtime_error(path + " has no frames");
    // Packets arrive in decoding order, where times may run 0, 3, 1, 2. The index of a frame is
    // its place in display order.
    std::ranges::sort(times_);
}

// Times count from the first frame. With a time base of 1/1000, frames at 500 and 540 and an end
// at 580 give 0, 0.04 and 0.08 s.
double VideoDecoder::SecondsOf(std::int64_t index) const {
    const auto time = static_cast<double>(index < frameCount() ? times_.at(index) : end_);
    return (time - static_cast<double>(times_.front())) * av_q2d(track_.stream().time_base);
}

Bitmap VideoDecoder::Frame(std::int64_t index) {
    index = std::clamp<std::int64_t>(index, 0, frameCount() - 1);
    const std::int64_t wanted = times_[index];
    const std::int64_t before = times_[std::max<std::int64_t>(index - 1, 0)];
    // Decoding on is enough when the latest frame is the wanted one or its predecessor. With
    // frames at 0, 40, 80 and 120, asking for 120 goes on from 80 but seeks from 40. The first
    // call seeks as well, since the constructor left the file at its end.
    if (!latest_ || latest_->best_effort_timestamp < before || latest_->best_effort_timestamp > wanted) {
        track_.Seek(wanted);
        latest_.reset();
    }
    // A seek lands on a key frame, so frames before the wanted time are decoded and passed over.
    // If the track ends early, the last one decoded is used.
    while (!latest_ || latest_->best_effort_timestamp < wanted) {
        auto frame = track_.NextFrame();
        if (!frame) break;
        latest_ = std::move(frame);
    }
    if (!latest_) throw std::runtime_error("Could not decode a frame");
    return Upright(*latest_);
}

Bitmap VideoDecoder::Upright(const AVFrame& frame) {
    const int width = frame.width, height = frame.height;
    const auto rgba = Libav::NewPicture(width, height, AV_PIX_FMT_RGBA);
    Libav::Convert(scaler_, frame, *rgba);

    Bitmap picture = quarterTurns_ % 2 ? Bitmap(height, width) : Bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        // Bitmap rows run from the bottom up and FFmpeg's from the top down, so y = 0 reads the
        // last row.
        const auto* row =
            reinterpret_cast<const Pixel*>(rgba->data[0] + (height - 1 - y) * rgba->linesize[0]);
        if (quarterTurns_ == 0) {
            std::copy_n(row, width, &picture.at(0, y));
            continue;
        }
        for (int x = 0; x < width; ++x) {
            // In a 4 by 3 frame, the top right pixel (3, 2) goes to (0, 3) after one turn, the top
            // left of a 3 by 4 picture.
            Pixel& target = quarterTurns_ == 1   ? picture.at(height - 1 - y, x)
                            : quarterTurns_ == 2 ? picture.at(width - 1 - x, height - 1 - y)
                                                 : picture.at(y, width - 1 - x);
            target = row[x];
        }
    }
    return picture;
}

std::vector<float> AudioDecoder::Read(std::size_t count) {
    while (decoded_.size() < count) {
        const auto frame = track_.NextFrame();
        if (!frame) break;
        Append(*frame);
    }
    // Samples beyond the count stay buffered for the next call.
    const auto end = decoded_.begin() + static_cast<std::ptrdiff_t>(std::min(count, decoded_.size()));
    std::vector<float> samples(decoded_.begin(), end);
    decoded_.erase(decoded_.begin(), end);
    return samples;
}

void AudioDecoder::Append(AVFrame& frame) {
    // The resampler needs to know which channel is which, so a bare channel count gets the usual
    // layout for that number.
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
    }
    const Owned<AVFrame> converted(av_frame_alloc());
    converted->format = AV_SAMPLE_FMT_FLT;
    converted->sample_rate = format_.sampleRate;
    av_channel_layout_default(&converted->ch_layout, format_.channels);
    // The first call configures the resampler from the two frames, and each call allocates the
    // output, which has no buffer yet.
    Check(swr_convert_frame(resampler_.get(), converted.get(), &frame), "convert the sound");
    const auto* samples = reinterpret_cast<const float*>(converted->data[0]);
    decoded_.insert(decoded_.end(), samples, samples + converted->nb_samples * format_.channels);
}

}  // namespace Vantle::Desktop
