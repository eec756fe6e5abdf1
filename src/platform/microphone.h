#pragma once

#include <vector>

#include "platform/port.h"

namespace Vantle::inline Platform {

struct AudioFormat {
    int sampleRate = 0;
    int channels = 0;
    bool operator==(const AudioFormat&) const = default;
};

// The default microphone. It records into a looping clip, so what is not read in time is overwritten.
class Microphone : public Port {
public:
    // The format of the sound output, which is also the one that samples come in.
    virtual AudioFormat format() const = 0;
    // False when there is no microphone. Throws when there is one that cannot be opened.
    virtual bool Start(int clipSeconds) = 0;
    // The interleaved samples, from -1 to 1, that were recorded since the previous call.
    virtual std::vector<float> Read() = 0;
    virtual void End() = 0;
};

}  // namespace Vantle::inline Platform
