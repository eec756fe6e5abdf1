/*
 * Saves transparent screenshots of the scene as numbered PNG files, singly or as a sequence, on
 * key presses or from the start. Both kinds wait for the end of the frame and go through Save,
 * each with its own folder and counter. A sequence runs as one routine, which ends at its last
 * number, on a failed save or when stopped.
 */
#include "capture/transparent/transparent_capture.h"

#include <fmt/format.h>

#include "capture/transparent/transparent_background_recorder.h"
#include "platform/files.h"
#include "platform/ports.h"

namespace Vantle::Util {

void TransparentCapture::WhenWoken() {
    if (rootFolder.empty()) rootFolder = ports().files.desktopFolder() + "/Vantle Recordings/";
    // Paths are built by plain joining, so without the slash the subfolder's name would run into
    // the root's.
    if (!rootFolder.ends_with('/')) rootFolder += '/';
    if (captureMovieOnStart) StartSequenceRecording();
}

void TransparentCapture::EachFrame() {
    const Input& input = scene().input();
    if (input.keyWentDown("c")) StartRoutine(TakeScreenshot());
    if (input.keyWentDown("m")) recordingSequence ? StopSequenceRecording() : StartSequenceRecording();
}

void TransparentCapture::StartSequenceRecording() {
    // Ends a sequence that is still running; two routines would share one counter and split the
    // numbers between them.
    sequence_.Stop();
    recordingSequence = true;
    sequence_ = StartRoutine(RecordSequence());
}

void TransparentCapture::StopSequenceRecording() {
    sequence_.Stop();
    // The next sequence counts from 0 again, even if this one was set to start higher.
    sequenceStartNumber = 0;
    recordingSequence = false;
}

Routine TransparentCapture::TakeScreenshot() {
    // Taken before the wait, so that a second screenshot started meanwhile gets its own number.
    const int number = screenshotStartNumber++;
    co_await EndOfFrame();
    Save(screenshotsFolder, "capture", number);
}

Routine TransparentCapture::RecordSequence() {
    // The end number is included: 0 to 199 makes 200 files, the last being sequence-0199.png.
    while (sequenceEndNumber == 0 || sequenceStartNumber <= sequenceEndNumber) {
        const int number = sequenceStartNumber++;
        co_await EndOfFrame();
        // Giving up here logs a failure once instead of on each frame.
        if (!Save(sequencesFolder, "sequence", number)) break;
    }
    StopSequenceRecording();
}

bool TransparentCapture::Save(const std::string& folder, std::string_view kind, int number) {
    try {
        ports().files.CreateFolders(rootFolder + folder);
        TransparentBackgroundRecorder::captureScreenshot(
            scene(), fmt::format("{}{}{}-{:04}.png", rootFolder, folder, kind, number));
        return true;
    } catch (const std::runtime_error& failure) {
        EngineLog::Error(std::string("Vantle -> TransparentCapture: ") + failure.what());
        return false;
    }
}

}  // namespace Vantle::Util
