/*
 * Turns a clip's name into samples and plays them through the default output. Each call that gets
 * that far makes a Voice, a child of playing_ that owns both its bytes and its sink and deletes
 * itself by timer, so the number of children is the number of sounds under way.
 */
#include "adapters/speaker.h"

#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>

#include "adapters/sound_synthesis.h"
#include "engine/log.h"

namespace Vantle::Desktop {
namespace {

// A sink calls itself idle once it has taken the last samples, well before they have been heard.
constexpr int DRAIN_MILLISECONDS = 1000;
constexpr int MAX_VOICES = 8;

class Voice : public QObject {
public:
    Voice(const QAudioDevice& output, const QAudioFormat& format, const QByteArray& bytes, QObject& parent)
        : QObject(&parent), sink_(output, format) {
        source_.setData(bytes);
        source_.open(QIODevice::ReadOnly);
        sink_.start(&source_);
        const auto milliseconds =
            static_cast<int>(format.durationForBytes(static_cast<int>(bytes.size())) / 1000);
        // The duration comes in microseconds, hence the division: 88200 bytes are 44100 samples,
        // or 1000 ms, so that voice goes after 2000 ms.
        QTimer::singleShot(milliseconds + DRAIN_MILLISECONDS, this, &QObject::deleteLater);
    }

private:
    // Declared before the sink, so that it outlives the sink that reads from it.
    QBuffer source_;
    QAudioSink sink_;
};

}  // namespace

void Speaker::Play(const std::string& clip) {
    const std::vector<std::int16_t> samples = SynthesizeSound(clip);
    if (samples.empty()) return EngineLog::Error("There is no sound named \"" + clip + "\"");
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull() || playing_.children().size() >= MAX_VOICES) return;

    QAudioFormat format;
    format.setSampleRate(SOUND_SAMPLE_RATE);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    const QByteArray bytes(reinterpret_cast<const char*>(samples.data()),
                           static_cast<qsizetype>(samples.size() * sizeof samples[0]));
    new Voice(output, format, bytes, playing_);
}

}  // namespace Vantle::Desktop
