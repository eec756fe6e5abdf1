#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/animator.h"
#include "engine/scene_object.h"
#include "engine/widgets.h"

namespace Vantle {
class PlaceableObject;
}

namespace Vantle::UI {

class RadarPin;

// Keeps one pin for every spot and point of interest in range, on a disc that turns with the camera.
class RadarManager : public Component {
public:
    static inline Handle<RadarManager> instance;

    void ShowRadar() { animator->SetBool("Show", true); }
    void HideRadar() { animator->SetBool("Show", false); }
    // Takes time in proportion to the number of items.
    void ScanSpots();

    Prototype pinPrototype;  // with a RadarPin at its root
    Handle<Animator> animator;
    Handle<RectWidget> radarPinContainer;
    float scanRate = 0.5f;                     // seconds
    float newPlaceableThreshold = 300;         // seconds
    float newPlaceableHighlightTimeout = 300;  // seconds
    float placeableMaxDistance = 256;          // metres
    float placeableDistanceScaleFactor = 10;   // interface units per metre
    Vec3 cameraRotation{0};                    // the container's angles; z follows the camera's heading

    std::vector<Handle<RadarPin>> radarPins;

private:
    void WhenWoken() override { instance = this; }
    void WhenStarted() override;
    void EachFrame() override;

    Routine ScanRepeatedly();
    bool InRange(const PlaceableObject& item, Vec3 cameraPosition) const;
    void AddPin(PlaceableObject& item, SceneObject& camera);

    std::unordered_set<std::uint64_t> previousPlaceables_;  // ids of their scene objects
};

}  // namespace Vantle::UI
