/*
 * Sends a beam off from the camera and reports beams that arrive. PlaceBeam clones the prototype,
 * sets its distance and placement flags before the representation is initialised, and hands the
 * object to FlyAway, which waits and then moves it frame by frame. Receiving touches no object: it
 * only raises an event.
 */
#include "content/beams/beam_manager.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "ar/camera_manager.h"

namespace Vantle::UI {
namespace {

void Play(const AudioClip& sound) {
    const auto& audio = App::AudioManager::instance;
    if (!sound.empty() && audio && audio->audioSource) audio->audioSource->PlayOneShot(sound);
}

}  // namespace

void BeamManager::ReceiveBeam(const std::string& spotId) {
    EngineLog::Info("Receive beam for spot " + spotId);
    OnBeamReceive.Raise(spotId);
}

void BeamManager::PlaceBeam() {
    PlaceableObject& beam = beamPrototype.Clone(scene());
    beamPlaceable = beam;
    beam.spawnDistance = spawnDistance;
    beam.delayGpsPlacement = true;
    beam.ignoreLocationUpdates = true;
    beam.setName("Beam");
    beam.InitializeRepresentation();
    Play(placeSound);
    StartRoutine(FlyAway(beam.object()));
}

Routine BeamManager::FlyAway(Handle<SceneObject> beam) {
    // The camera's pose is read before the wait, so turning the phone afterwards does not bend the
    // course. Dropping the vertical part keeps the flight level.
    const SceneObject& camera = CameraManager::instance->activeCamera->object();
    const Vec3 origin = camera.position();
    const Vec3 course = camera.forward() * Vec3(1, 0, 1);
    float distance = spawnDistance;
    co_await WaitSeconds(flyAwayDelay);

    Play(sendSound);
    // A reset of the AR session takes the beam away with its anchor.
    while (beam && distance < flyDistance) {
        distance += distancePerFrame;
        beam->setPosition(origin + distance * course);
        // With the defaults the first step gives 8 m and a scale of 192 / 200 = 0.96; the 65th
        // gives 200 m and 0. The lower bound matters for step sizes that overshoot.
        beam->setLocalScale(Vec3(std::max(0.0f, (flyDistance - distance) / flyDistance)));
        co_await NextFrame();
    }
}

}  // namespace Vantle::UI
