#pragma once

#include "engine/audio_source.h"

namespace Vantle::App {

// Holds the source through which the whole app plays its one-shot sounds.
class AudioManager : public Component {
public:
    static inline Handle<AudioManager> instance;

    Handle<AudioSource> audioSource;

private:
    void WhenWoken() override { instance = this; }
};

}  // namespace Vantle::App
