#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Vantle::Desktop {

inline constexpr int SOUND_SAMPLE_RATE = 44100;

// The samples of a built-in sound, in one channel. None for a name that no sound has.
std::vector<std::int16_t> SynthesizeSound(std::string_view name);

}  // namespace Vantle::Desktop
