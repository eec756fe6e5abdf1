#pragma once

#include <map>
#include <memory>
#include <string>

#include "ar/face.h"
#include "engine/math.h"

namespace Vantle::AR {

enum class VantleARCameraFacingDirection { None, World, User };
enum class VantleARTrackingMode { RotationOnly, PositionAndRotation };

// By the faces' identifiers.
using Faces = std::map<std::string, Handle<Face>>;
using FacesChangedDelegate = Event<const Faces&>;

// Holds an object at one place of the real world. The plain one only stands for the trackables root.
class VantleARAnchor {
public:
    virtual ~VantleARAnchor() = default;

    virtual SceneObject* transform() const;
    virtual void Dispose() {}
};

// The app's way to the AR session. By itself it behaves as a device without AR.
class VantleARManager : public Component {
public:
    static inline Handle<VantleARManager> instance;

    virtual VantleARCameraFacingDirection cameraFacingDirection() const {
        return VantleARCameraFacingDirection::None;
    }
    virtual bool supportsFaceTracking() const { return false; }
    virtual bool supportsSelfies() const { return false; }
    // Where the session keeps its anchors.
    virtual SceneObject* trackablesRoot() const { return nullptr; }
    virtual void RestartSession();
    virtual void RestartSessionDelayed();
    virtual void HideAugmentedRealityContent();
    virtual void ShowAugmentedRealityContent();
    virtual void SetTrackingMode(VantleARTrackingMode) {}
    virtual void EnableFaceTracking(bool) {}
    virtual void SetCameraFacingDirection(VantleARCameraFacingDirection direction);
    virtual std::unique_ptr<VantleARAnchor> AddAnchor(Vec3 position);
    virtual void RemoveAnchor(VantleARAnchor&) {}

    void OptimizeBatteryConsumption(bool optimize) { EnablePlaneDetection(!optimize); }

    FacesChangedDelegate OnFacesAdded, OnFacesUpdated, OnFacesRemoved;
    float userNearClipPlane = 0.01f;
    float worldNearClipPlane = 1;

protected:
    void WhenWoken() override { instance = this; }
    void WhenStarted() override { EnablePlaneDetection(false); }

    virtual void EnablePlaneDetection(bool) {}
    void OnSubsystemFacesAdded(const Faces& faces) { OnFacesAdded.Raise(faces); }
    void OnSubsystemFacesUpdated(const Faces& faces) { OnFacesUpdated.Raise(faces); }
    void OnSubsystemFacesRemoved(const Faces& faces) { OnFacesRemoved.Raise(faces); }

private:
    void SetTemporaryPlaceablesState(bool active);
};

}  // namespace Vantle::AR
