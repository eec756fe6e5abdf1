/*
 * Defines the modes, sources and states of a recording, with printable names for modes and states.
 */
#pragma once

#include <string_view>

namespace Vantle::UI {

enum class RecordingMode { Audio, Photo, Video };
enum class RecordingSource { Microphone, Camera, Gallery };
enum class RecordingStatus { Idle, Starting, Recording, Stopping };

constexpr std::string_view NameOf(RecordingMode mode) {
    // Indexed by the enumerator's value, so the order must match the enum: Video is 2 and gives
    // the third name.
    constexpr std::string_view NAMES[] = {"Audio", "Photo", "Video"};
    return NAMES[static_cast<int>(mode)];
}

constexpr std::string_view NameOf(RecordingStatus status) {
    constexpr std::string_view NAMES[] = {"Idle", "Starting", "Recording", "Stopping"};
    return NAMES[static_cast<int>(status)];
}

}  // namespace Vantle::UI
