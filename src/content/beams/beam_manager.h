#pragma once

#include <string>

#include "content/placeables/placeable_prototype.h"
#include "engine/audio_source.h"

namespace Vantle::UI {

// Shows the flight of a beam that the user sends, and passes on those that arrive.
class BeamManager : public Component {
public:
    static inline Handle<BeamManager> instance;

    void SendBeam() { PlaceBeam(); }
    void ReceiveBeam(const std::string& spotId);

    AudioClip placeSound, sendSound;
    float spawnDistance = 5;     // metres
    float flyAwayDelay = 3;      // seconds
    float flyDistance = 200;     // metres
    float distancePerFrame = 3;  // metres
    PlaceablePrototype<> beamPrototype;
    Handle<PlaceableObject> beamPlaceable;

    Event<const std::string&> OnBeamReceive;

private:
    void WhenWoken() override { instance = this; }

    void PlaceBeam();
    Routine FlyAway(Handle<SceneObject> beam);
};

}  // namespace Vantle::UI
