/*
 * Hands a named sound to the platform's sound port; an empty name plays nothing.
 */
#include "engine/audio_source.h"

#include "platform/ports.h"
#include "platform/sound.h"

namespace Vantle::inline Engine {

void AudioSource::PlayOneShot(const AudioClip& clip) {
    if (!clip.empty()) ports().sound.Play(clip);
}

}  // namespace Vantle::inline Engine
