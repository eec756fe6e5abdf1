#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bitmap.h"
#include "engine/math.h"
#include "platform/microphone.h"
#include "platform/port.h"

namespace Vantle::inline Platform {

struct Mp4Settings {
    PixelSize size{0};
    int framesPerSecond = 0;
    AudioFormat audio;         // all 0 for a file without a sound track
    int videoBitRate = 0;      // bits per second
    int keyFrameInterval = 0;  // seconds
    int audioBitRate = 0;      // bits per second
};

struct GifSettings {
    PixelSize size{0};
    float frameSeconds = 0;
};

// Writes one file, encoding off the main thread. Dropped before Finish has answered, it leaves no file.
class MediaRecorder {
public:
    struct Result {
        std::optional<std::string> path;  // none when the file could not be written
        std::string error;
    };

    virtual ~MediaRecorder() = default;
    // `seconds` count from the start of the recording.
    virtual void CommitFrame(Bitmap frame, double seconds) = 0;
    // Interleaved, and following on from the samples before.
    virtual void CommitSamples(std::vector<float> samples) = 0;
    virtual void Finish(std::function<void(Result)> finished) = 0;
};

// Each recorder writes a file with a fresh name into `folder`. Whatever goes wrong is reported by Finish.
class Recorders : public Port {
public:
    virtual std::unique_ptr<MediaRecorder> StartMp4(const std::string& folder,
                                                    const Mp4Settings& settings) = 0;
    virtual std::unique_ptr<MediaRecorder> StartGif(const std::string& folder,
                                                    const GifSettings& settings) = 0;
    virtual std::unique_ptr<MediaRecorder> StartWav(const std::string& folder, const AudioFormat& format) = 0;
};

}  // namespace Vantle::inline Platform
