/*
 * Creates MP4, GIF and WAV recorders, each owned by its caller and reporting through the shared
 * main queue.
 */
#pragma once

#include "engine/main_queue.h"
#include "platform/recorders.h"

namespace Vantle::Desktop {

// Each recorder encodes on a thread of its own.
class LibavRecorders : public Recorders {
public:
    explicit LibavRecorders(MainQueue& mainQueue) : mainQueue_(mainQueue) {}

    std::unique_ptr<MediaRecorder> StartMp4(const std::string& folder, const Mp4Settings& settings) override;
    std::unique_ptr<MediaRecorder> StartGif(const std::string& folder, const GifSettings& settings) override;
    std::unique_ptr<MediaRecorder> StartWav(const std::string& folder, const AudioFormat& format) override;

private:
    // Only a reference, also handed to the recorders, so the queue must outlive them all.
    MainQueue& mainQueue_;
};

}  // namespace Vantle::Desktop
