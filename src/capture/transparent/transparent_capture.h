#pragma once

#include <string>

#include "engine/component.h"

namespace Vantle::Util {

// A desktop tool: C saves a transparent screenshot, M starts and stops a sequence of one file per frame.
class TransparentCapture : public Component {
public:
    void StartSequenceRecording();
    void StopSequenceRecording();

    bool captureMovieOnStart = false;
    // Of the next file of each kind.
    int screenshotStartNumber = 0, sequenceStartNumber = 0;
    int sequenceEndNumber = 199;  // 0 for no end
    std::string rootFolder;       // "Vantle Recordings" on the desktop unless set
    std::string screenshotsFolder = "captures/", sequencesFolder = "sequences/";
    bool recordingSequence = false;

private:
    void WhenWoken() override;
    void EachFrame() override;

    Routine TakeScreenshot();
    Routine RecordSequence();
    // False, with an error line, when it fails.
    bool Save(const std::string& folder, std::string_view kind, int number);

    RoutineHandle sequence_;
};

}  // namespace Vantle::Util
