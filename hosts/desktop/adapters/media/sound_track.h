#pragma once

#include <QAudioSink>
#include <QTimer>

#include "adapters/media/media_decoders.h"

namespace Vantle::Desktop {

// Plays a file's sound on the default output, from its start and for as long as it exists.
class SoundTrack {
public:
    // Null when the file has no sound or the computer no output.
    static std::unique_ptr<SoundTrack> Play(const std::string& path);

    SoundTrack(const std::string& path, const QAudioDevice& device);
    ~SoundTrack() {
        timer_.stop();
        sink_.stop();
    }

private:
    void Feed();

    AudioDecoder decoder_;
    QAudioSink sink_;
    QIODevice* stream_;
    QTimer timer_;
};

}  // namespace Vantle::Desktop
