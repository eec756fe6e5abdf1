/*
 * Hands out interleaved float samples that gather in real time, from either the default input
 * device or a file read in a loop. Start builds the input that its source calls for, and each Read
 * drains what has come in since the one before, up to roughly a clip. When an input throws while
 * it is read, the failure is logged and the input dropped, so later reads give nothing until the
 * next Start.
 */
#include "adapters/media/desktop_microphone.h"

#include <QAudioSource>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <cstring>

#include "adapters/media/media_decoders.h"
#include "adapters/media/sound_format.h"
#include "engine/log.h"

namespace Vantle::Desktop {
namespace {

constexpr qsizetype BYTES_PER_INSTANT = SOUND_FORMAT.channels * sizeof(float);

class DeviceInput : public DesktopMicrophone::Input {
public:
    DeviceInput(const QAudioDevice& device, std::size_t clipLength)
        : clipBytes_(static_cast<qsizetype>(clipLength * sizeof(float))), source_(device, QtSoundFormat()) {
        QIODevice* stream = source_.start();
        if (!stream || source_.error() != QAudio::NoError) {
            throw std::runtime_error("Could not open " + device.description().toStdString());
        }
        QObject::connect(stream, &QIODevice::readyRead, &source_, [this, stream] {
            clip_ += stream->readAll();
            // Cuts the oldest sound in whole instants so that the channels stay in step. In stereo
            // an instant is 8 bytes, so an excess of 13 removes 8 and leaves 5 for later.
            const qsizetype excess = clip_.size() - clipBytes_;
            if (excess > 0) clip_.remove(0, excess - excess % BYTES_PER_INSTANT);
        });
    }

    // Qt 6.4 aborts when a source that is still running is destroyed.
    ~DeviceInput() override { source_.stop(); }

    std::vector<float> Read() override {
        // An instant that has only partly arrived stays in the buffer for the next call.
        const qsizetype bytes = clip_.size() - clip_.size() % BYTES_PER_INSTANT;
        std::vector<float> samples(bytes / sizeof(float));
        std::copy_n(clip_.constData(), bytes, reinterpret_cast<char*>(samples.data()));
        clip_.remove(0, bytes);
        return samples;
    }

private:
    qsizetype clipBytes_;
    QByteArray clip_;
    QAudioSource source_;
};

class FileInput : public DesktopMicrophone::Input {
public:
    FileInput(const std::string& path, std::size_t clipLength)
        : path_(path), clipLength_(clipLength), decoder_(path, SOUND_FORMAT) {
        clock_.start();
    }

    std::vector<float> Read() override {
        // Counted from the start, so rounding never adds up. Dividing before multiplying by the
        // channels keeps whole instants: 15 ms at 44100 Hz in stereo is 661 * 2 = 1322.
        const std::size_t due = clock_.elapsed() * SOUND_FORMAT.sampleRate / 1000 * SOUND_FORMAT.channels;
        // After a gap longer than a clip, one clip is returned and the rest is not owed later.
        const std::size_t count = std::min(due - std::exchange(delivered_, due), clipLength_);
        std::vector<float> samples = decoder_.Read(count);
        // The file ran out, so it begins again. A fresh decoder that yields nothing would
        // otherwise loop forever.
        while (samples.size() < count) {
            decoder_ = AudioDecoder(path_, SOUND_FORMAT);
            const std::vector<float> more = decoder_.Read(count - samples.size());
            if (more.empty()) throw std::runtime_error(path_ + " holds no sound");
            samples.insert(samples.end(), more.begin(), more.end());
        }
        return samples;
    }

private:
    std::string path_;
    std::size_t clipLength_;
    AudioDecoder decoder_;
    QElapsedTimer clock_;
    std::size_t delivered_ = 0;
};

}  // namespace

AudioFormat DesktopMicrophone::format() const {
    return SOUND_FORMAT;
}

bool DesktopMicrophone::Start(int clipSeconds) {
    End();
    const std::size_t clipLength = clipSeconds * SOUND_FORMAT.sampleRate * SOUND_FORMAT.channels;
    if (source_ != "system") {
        input_ = std::make_unique<FileInput>(source_, clipLength);
    } else if (const QAudioDevice device = QMediaDevices::defaultAudioInput(); !device.isNull()) {
        input_ = std::make_unique<DeviceInput>(device, clipLength);
    }
    return input_ != nullptr;
}

std::vector<float> DesktopMicrophone::Read() {
    try {
        if (input_) return input_->Read();
    } catch (const std::exception& failure) {
        EngineLog::Error(std::string("Vantle -> Microphone: ") + failure.what());
        End();
    }
    return {};
}

}  // namespace Vantle::Desktop
