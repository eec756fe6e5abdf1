/*
 * Keeps together the recorder and inputs of one recording. Listen feeds microphone samples to the
 * recorder until EndInputs detaches them and ends the camera.
 */
#pragma once

#include "capture/recorder_inputs.h"
#include "capture/recording_manager.h"

namespace Vantle::UI {

struct RecordingManager::Take : Tracked {
    explicit Take(std::unique_ptr<MediaRecorder> recorder) : recorder(std::move(recorder)) {}

    void Listen(MicrophoneSource& source) {
        microphone = source;
        source.OnSamples.Add(*this, [this](const auto& samples) { recorder->CommitSamples(samples); });
    }
    void EndInputs() {
        if (microphone) microphone->OnSamples.RemoveAll(*this);
        if (camera) camera->End();
        // Cleared so that a second call does not end the camera twice.
        camera = nullptr;
    }

    std::shared_ptr<MediaRecorder> recorder;
    Handle<CameraInput> camera;
    Handle<MicrophoneSource> microphone;
    RoutineHandle finishing;
};

}  // namespace Vantle::UI
