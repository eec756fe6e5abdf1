#pragma once

#include <QString>
#include <string>
#include <vector>

#include "desktop_support/child_process.h"
#include "engine/json.h"

// FFmpeg's own programs, as the outside witness of what the app writes.
namespace Vantle::Testing {

// Gives what it prints. Throws when it fails.
inline std::string RunTool(const QString& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> command{program.toStdString(), "-v", "error"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Finished finished = RunToEnd(command);
    if (finished.exitCode != 0) throw std::runtime_error(command[0] + ": " + finished.errors);
    return std::move(finished.output);
}

inline Json ProbeStreams(const std::string& path) {
    return ParseJson(RunTool("ffprobe", {"-of", "json", "-count_frames", "-show_streams", path}))
        ->at("streams");
}

inline double SecondsOf(const Json& stream) {
    return std::stod(stream.at("duration").get<std::string>());
}

// `source` is a filter graph, such as "sine=440:d=1".
inline std::string Generate(const std::string& source, const std::string& path) {
    RunTool("ffmpeg", {"-f", "lavfi", "-i", source, path});
    return path;
}

// Of a pure tone in the file's first channel, in hertz; 0 for silence.
inline double PitchOf(const std::string& path) {
    constexpr int RATE = 8000, THRESHOLD = 4;
    const std::string samples =
        RunTool("ffmpeg", {"-i", path, "-af", "pan=1c|c0=c0", "-ar", std::to_string(RATE), "-f", "s8", "-"});
    int periods = 0;
    bool high = false;
    for (const signed char sample : samples) {
        if (std::abs(sample) < THRESHOLD) continue;
        if (sample > 0 && !high) ++periods;
        high = sample > 0;
    }
    return periods / (static_cast<double>(samples.size()) / RATE);
}

}  // namespace Vantle::Testing
