/*
 * Answers requests to prepare a video or show a frame in the next frame, through the player's
 * events, without decoding anything. Stopping cancels the answers still on their way.
 */
#pragma once

#include <vector>

#include "engine/main_queue.h"
#include "engine/math.h"
#include "platform/video_player.h"

namespace Vantle::Testing {

// Every frame is a flat picture whose red value is the frame's index.
class FakeVideoPlayer : public VideoPlayer {
public:
    explicit FakeVideoPlayer(MainQueue& queue) : queue_(queue) {}

    void Prepare(const std::string& newAddress) override {
        // Comes first so that answers meant for the previous address are dropped, while the one
        // queued below carries the new count.
        Stop();
        address = newAddress;
        Later([this] { failing ? OnError.Raise("The file is not a video") : OnPrepared.Raise(); });
    }
    std::int64_t frameCount() const override { return frames; }
    void ShowFrame(std::int64_t index) override {
        playing = false;
        Later([this, index] {
            // The index is cut to one byte, so frame 256 would look like frame 0.
            texture_ = std::make_shared<Bitmap>(size.x, size.y, Pixel{static_cast<std::uint8_t>(index)});
            OnFrameReady.Raise(index);
        });
    }
    void Play() override { playing = true; }
    void Stop() override {
        playing = false;
        ++stops_;
    }
    Texture texture() const override { return texture_; }
    void PlayFullScreen(const std::string& movie) override { movies.push_back(movie); }

    std::int64_t frames = 31;
    PixelSize size{160, 320};
    bool failing = false;
    bool playing = false;
    std::string address;
    std::vector<std::string> movies;

private:
    void Later(std::function<void()> answer) {
        // Remembers the stop count at the time of the request; a different count on delivery means
        // a stop came between. `ShowFrame` leaves the count alone, so several requests in a row
        // are all answered.
        queue_.Post([this, stops = stops_, answer] {
            if (stops == stops_) answer();
        });
    }

    MainQueue& queue_;
    Texture texture_;
    int stops_ = 0;
};

}  // namespace Vantle::Testing
