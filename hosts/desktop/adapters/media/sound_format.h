#pragma once

#include <QAudioFormat>

#include "platform/microphone.h"

namespace Vantle::Desktop {

// The sound server converts to and from whatever the hardware wants.
inline constexpr AudioFormat SOUND_FORMAT{.sampleRate = 48000, .channels = 2};

inline QAudioFormat QtSoundFormat() {
    QAudioFormat format;
    format.setSampleRate(SOUND_FORMAT.sampleRate);
    format.setChannelCount(SOUND_FORMAT.channels);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

}  // namespace Vantle::Desktop
