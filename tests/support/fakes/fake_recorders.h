/*
 * Records what the code under test hands to its MP4, GIF and WAV recorders, without encoding
 * anything. The three start methods reduce their settings to one `Recording` and share `Start`,
 * which stores it and returns a recorder writing into that entry. The entries outlive the
 * recorders, so a test can inspect them afterwards.
 */
#pragma once

#include <deque>

#include "engine/main_queue.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/recorders.h"

namespace Vantle::Testing {

// Notes what each recorder was given. Finishing writes a few bytes and answers in the next frame.
class FakeRecorders : public Recorders {
public:
    struct Recording {
        std::string path;
        Mp4Settings settings;  // as far as they apply
        float gifFrameSeconds = 0;
        std::vector<double> frameTimes;
        std::size_t sampleCount = 0;
        int finishes = 0;
    };

    FakeRecorders(MainQueue& queue, Files& files) : queue_(queue), files_(files) {}

    std::unique_ptr<MediaRecorder> StartMp4(const std::string& folder, const Mp4Settings& settings) override {
        return Start(folder, ".mp4", {.settings = settings});
    }
    std::unique_ptr<MediaRecorder> StartGif(const std::string& folder, const GifSettings& settings) override {
        return Start(folder, ".gif",
                     {.settings = {.size = settings.size}, .gifFrameSeconds = settings.frameSeconds});
    }
    std::unique_ptr<MediaRecorder> StartWav(const std::string& folder, const AudioFormat& format) override {
        return Start(folder, ".wav", {.settings = {.audio = format}});
    }

    // A deque, because each recorder holds a reference to its entry and adding at the end of a
    // deque leaves references valid. A vector would move its entries when it grows.
    std::deque<Recording> recordings;
    bool failing = false;

private:
    struct Recorder : MediaRecorder {
        Recorder(FakeRecorders& owner, Recording& recording) : owner(owner), recording(recording) {}

        void CommitFrame(Bitmap, double seconds) override { recording.frameTimes.push_back(seconds); }
        void CommitSamples(std::vector<float> samples) override { recording.sampleCount += samples.size(); }
        void Finish(std::function<void(Result)> finished) override {
            ++recording.finishes;
            // Assumes failure and replaces it on success. `failing` is read here, at the call, so
            // changing it before the answer arrives makes no difference.
            Result result{std::nullopt, "The disk is full"};
            if (!owner.failing) {
                owner.files_.Write(recording.path, "recording");
                result = {recording.path, ""};
            }
            // Copies the callback and the result but not the recorder, which may therefore be
            // destroyed before the next frame.
            owner.queue_.Post([finished, result] { finished(result); });
        }

        FakeRecorders& owner;
        Recording& recording;
    };

    std::unique_ptr<MediaRecorder> Start(const std::string& folder, const char* extension,
                                         Recording recording) {
        // The fresh identifier keeps recordings in the same folder from overwriting each other.
        recording.path = folder + "/recording." + NewGuid() + extension;
        return std::make_unique<Recorder>(*this, recordings.emplace_back(std::move(recording)));
    }

    MainQueue& queue_;
    Files& files_;
};

}  // namespace Vantle::Testing
