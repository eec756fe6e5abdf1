/*
 * Computes short sound effects from small scores of notes. A name selects a score, its notes are
 * added into one floating-point buffer, and the sum is limited and converted to 16-bit samples. An
 * unknown name gives no samples.
 */
#include "adapters/sound_synthesis.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace Vantle::Desktop {
namespace {

// A struck tone, which may slide from one pitch to another as it dies away.
struct Note {
    double start, length;  // seconds
    double fromHertz, toHertz;
    double loudness;
};

const std::map<std::string_view, std::vector<Note>> SCORES{
    // A drop into water, and a ring.
    {"place", {{0, 0.14, 260, 720, 0.45}, {0.08, 0.5, 1047, 1047, 0.25}}},
    {"beam-place", {{0, 0.4, 392, 392, 0.3}, {0.09, 0.55, 587, 587, 0.3}}},
    // Two voices that rise out of hearing.
    {"beam-send", {{0, 0.9, 330, 2000, 0.3}, {0.05, 0.85, 495, 3000, 0.15}}},
    {"beam-arrive",
     {{0, 0.35, 1800, 660, 0.18},
      {0.22, 0.5, 659, 659, 0.22},
      {0.32, 0.5, 831, 831, 0.22},
      {0.42, 0.7, 988, 988, 0.22}}},
    {"location-update", {{0, 0.09, 880, 880, 0.2}}},
    {"location-send", {{0, 0.09, 880, 880, 0.2}, {0.09, 0.14, 1319, 1319, 0.2}}},
};

void Mix(const Note& note, std::vector<double>& samples) {
    constexpr double ATTACK_SECONDS = 0.005;
    const auto first = static_cast<std::size_t>(note.start * SOUND_SAMPLE_RATE);
    const auto count = static_cast<std::size_t>(note.length * SOUND_SAMPLE_RATE);
    // Only ever grows, and new samples start at 0, so notes may overlap in any order. For "place"
    // the notes end at 0.14 s and 0.58 s, and the buffer at 0.58 s.
    samples.resize(std::max(samples.size(), first + count));
    double phase = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const double progress = static_cast<double>(index) / static_cast<double>(count), left = 1 - progress;
        // The phase is summed step by step because the pitch may differ at each sample. The pitch
        // slides by equal ratios, as the ear hears it: halfway from 330 to 2000 Hz it is about 812
        // Hz, not 1165.
        phase += 2 * std::numbers::pi * note.fromHertz * std::pow(note.toHertz / note.fromHertz, progress) /
                 SOUND_SAMPLE_RATE;
        // Rises in a straight line over the first 5 ms, which avoids a click, and dies away with
        // the square of the time left: halfway through a note a quarter of the loudness remains.
        const double envelope = std::min(progress * note.length / ATTACK_SECONDS, 1.0) * left * left;
        // The overtone an octave above has the extra factor `left`, so it fades sooner than the
        // tone itself.
        samples[first + index] +=
            note.loudness * envelope * (std::sin(phase) + 0.3 * left * std::sin(2 * phase));
    }
}

}  // namespace

std::vector<std::int16_t> SynthesizeSound(std::string_view name) {
    const auto score = SCORES.find(name);
    if (score == SCORES.end()) return {};
    std::vector<double> mixed;
    for (const Note& note : score->second) Mix(note, mixed);
    std::vector<std::int16_t> samples(mixed.size());
    std::ranges::transform(mixed, samples.begin(), [](double level) {
        // Added notes may exceed full scale, so the level is limited first; otherwise it might not
        // fit into 16 bits.
        return static_cast<std::int16_t>(std::clamp(level, -1.0, 1.0) * 32767);
    });
    return samples;
}

}  // namespace Vantle::Desktop
