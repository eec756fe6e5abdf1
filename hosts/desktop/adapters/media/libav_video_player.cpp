/*
 * Plays a video in a loop, decoding on a worker and presenting on the main thread. Playing is a
 * chain: a frame is decoded, waits until the clock reaches its time, asks for its successor and is
 * then presented. The current request guards the chain, because replacing it makes answers still
 * on their way expire.
 */
#include "adapters/media/libav_video_player.h"

#include <QElapsedTimer>

#include "adapters/media/movie_window.h"
#include "adapters/media/sound_track.h"

namespace Vantle::Desktop {

// Shared with the queued work, so a decoder in use survives a Stop that puts a new video in its
// place.
struct LibavVideoPlayer::Video {
    std::string path;
    std::unique_ptr<VideoDecoder> decoder;  // the worker's
    std::vector<double> times;              // seconds of each frame and of the end, once prepared
};

struct LibavVideoPlayer::Request final : Tracked {
    QElapsedTimer clock;
    std::unique_ptr<SoundTrack> sound;
};

LibavVideoPlayer::LibavVideoPlayer(MainQueue& mainQueue) : mainQueue_(mainQueue) {
    // Gives request_ and video_ their first values; the other methods use both without checking
    // for null.
    Stop();
}

LibavVideoPlayer::~LibavVideoPlayer() = default;

void LibavVideoPlayer::BeginRequest() {
    request_ = std::make_unique<Request>();
}

void LibavVideoPlayer::Stop() {
    BeginRequest();
    video_ = std::make_shared<Video>();
    texture_.reset();
}

std::int64_t LibavVideoPlayer::frameCount() const {
    // The times hold one entry more than there are frames: four for three frames. With nothing
    // prepared the difference is -1, which counts as 0.
    return std::max<std::int64_t>(std::ssize(video_->times) - 1, 0);
}

void LibavVideoPlayer::Decode(std::function<std::function<void()>()> work) {
    // The lifetime is taken now, not when the work runs. Replaced requests still have their work
    // done, and only the answer, or the error, is dropped.
    worker_.Post([this, work, wanted = request_->lifetime()] {
        std::function<void()> answer;
        try {
            answer = work();
        } catch (const std::exception& failure) {
            answer = [this, error = std::string(failure.what())] { OnError.Raise(error); };
        }
        mainQueue_.Post([answer, wanted] {
            if (!wanted.expired()) answer();
        });
    });
}

void LibavVideoPlayer::Prepare(const std::string& address) {
    constexpr std::string_view SCHEME = "file://";
    Stop();
    video_->path = address.starts_with(SCHEME) ? address.substr(SCHEME.size()) : address;
    Decode([this, video = video_] {
        video->decoder = std::make_unique<VideoDecoder>(video->path);
        std::vector<double> times;
        for (std::int64_t i = 0; i <= video->decoder->frameCount(); ++i) {
            times.push_back(video->decoder->SecondsOf(i));
        }
        return [this, times] {
            video_->times = times;
            OnPrepared.Raise();
        };
    });
}

void LibavVideoPlayer::DecodeFrame(std::int64_t index, std::function<void(Texture)> decoded) {
    Decode([video = video_, index, decoded] {
        if (!video->decoder) throw std::runtime_error("No video is prepared");
        const Texture frame = std::make_shared<Bitmap>(video->decoder->Frame(index));
        return [decoded, frame] { decoded(frame); };
    });
}

void LibavVideoPlayer::Present(std::int64_t index, Texture frame) {
    texture_ = std::move(frame);
    OnFrameReady.Raise(index);
}

void LibavVideoPlayer::ShowFrame(std::int64_t index) {
    BeginRequest();
    DecodeFrame(index, [this, index](Texture frame) { Present(index, std::move(frame)); });
}

void LibavVideoPlayer::Play() {
    // Returns before a new request begins, so playing too early does not discard a Prepare that is
    // still under way.
    if (frameCount() == 0) return;
    BeginRequest();
    request_->sound = SoundTrack::Play(video_->path);
    request_->clock.start();
    PlayFrom(0);
}

void LibavVideoPlayer::PlayFrom(std::int64_t index) {
    if (index >= frameCount()) {
        // The last frame stays up until the video's end time. Play comes before the event, so a
        // handler that calls Stop ends the new round.
        return WhenDue(frameCount(), [this] {
            Play();
            OnEnd.Raise();
        });
    }
    DecodeFrame(index, [this, index](Texture frame) {
        WhenDue(index, [this, index, frame] {
            // The next frame is requested first, so that a handler of the presented frame can
            // still cancel it with Stop.
            PlayFrom(NextToShow(index));
            Present(index, frame);
        });
    });
}

// A slow frame loop leaves frames out, so that the picture keeps up with the sound.
std::int64_t LibavVideoPlayer::NextToShow(std::int64_t shown) const {
    // At 25 frames a second with frame 4 shown and 0.29 s gone, frames 5 and 6 have ended by 0.24
    // and 0.28 s, so 7 is next. The result may equal the frame count, which PlayFrom takes as the
    // end.
    const double now = request_->clock.elapsed() / 1000.0;
    std::int64_t next = shown + 1;
    while (next < frameCount() && video_->times[next + 1] <= now) ++next;
    return next;
}

void LibavVideoPlayer::WhenDue(std::int64_t index, std::function<void()> action) {
    if (request_->clock.elapsed() / 1000.0 >= video_->times[index]) return action();
    // Waits by posting itself again, which leaves the main thread free between checks.
    mainQueue_.Post(WhileAlive(*request_, [this, index, action] { WhenDue(index, action); }));
}

// The clock is valid only while playing, so a Prepare or a single frame on its way is not dropped.
void LibavVideoPlayer::PlayFullScreen(const std::string& address) {
    // What is playing pauses: two sound tracks at once would be noise.
    if (request_->clock.isValid()) BeginRequest();
    movie_ = std::make_unique<MovieWindow>(mainQueue_, address);
}

}  // namespace Vantle::Desktop
