/*
 * Decodes a file's sound in small portions and hands them to an audio sink. A timer keeps asking
 * how much room the sink has and decodes no more than that, so the speed at which the sink plays
 * sets the pace.
 */
#include "adapters/media/sound_track.h"

#include <QMediaDevices>

#include "adapters/media/sound_format.h"

namespace Vantle::Desktop {

std::unique_ptr<SoundTrack> SoundTrack::Play(const std::string& path) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return nullptr;
    try {
        return std::make_unique<SoundTrack>(path, device);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

SoundTrack::SoundTrack(const std::string& path, const QAudioDevice& device)
    : decoder_(path, SOUND_FORMAT), sink_(device, QtSoundFormat()), stream_(sink_.start()) {
    constexpr int FEED_MILLISECONDS = 10;
    QObject::connect(&timer_, &QTimer::timeout, [this] { Feed(); });
    // Without a stream the timer never starts, so Feed can use the stream unchecked.
    if (stream_) timer_.start(FEED_MILLISECONDS);
}

void SoundTrack::Feed() {
    // A sink that has lost its device has also let go of the stream.
    if (sink_.state() == QAudio::StoppedState) return timer_.stop();
    // Rounds down to whole floats, and below to whole frames: with 2 channels, 4100 free bytes
    // hold 1025 floats, of which 1024 are asked for. A negative count of free bytes becomes 0
    // before it turns unsigned.
    const std::size_t room = std::max<qsizetype>(sink_.bytesFree(), 0) / sizeof(float);
    try {
        const std::vector<float> samples = decoder_.Read(room - room % SOUND_FORMAT.channels);
        if (samples.empty()) return;
        stream_->write(reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * sizeof(float));
    } catch (const std::runtime_error&) {
        // The picture goes on without the damaged sound.
        timer_.stop();
    }
}

}  // namespace Vantle::Desktop
