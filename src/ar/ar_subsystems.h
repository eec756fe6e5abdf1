#pragma once

#include <map>
#include <string>

#include "ar/vantle_ar_manager.h"
#include "engine/scene_object.h"
#include "platform/ar_session.h"

// The scene's side of the AR session.
namespace Vantle::AR {

// While its object is on, the session runs and the active camera draws.
class ARSessionRunner : public Component {
private:
    void WhenEnabled() override { SetRunning(true); }
    void WhenDisabled() override { SetRunning(false); }
    void SetRunning(bool running);
};

// Keeps its object where the device is.
class TrackedPoseDriver : public Component {
private:
    void WhenEnabled() override { EachFrame(); }
    void EachFrame() override;
};

// Gives each anchor of the session an object. One that the session loses stays where it was last seen.
class ARAnchorManager : public Component {
public:
    ArSession::AnchorId AddAnchor(const ArPose& pose);
    SceneObject* ObjectOf(ArSession::AnchorId id) const;
    // Destroys the anchor's object, with whatever is still below it.
    void RemoveAnchor(ArSession::AnchorId id);

    Handle<SceneObject> trackables;

private:
    void EachFrame() override;

    std::map<ArSession::AnchorId, Handle<SceneObject>> anchors_;
};

// While it is enabled, gives each tracked face a clone of the face prototype.
class ARFaceManager : public Component {
public:
    Prototype facePrototype;
    Handle<SceneObject> trackables;
    // The added, the updated and the removed faces.
    Event<const Faces&, const Faces&, const Faces&> OnFacesChanged;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void Follow(const std::vector<TrackedFace>& tracked);

    Faces faces_;
};

}  // namespace Vantle::AR

// For a control that puts the placed content right again.
class ResetSession : public Vantle::Component {
public:
    void Reset();
};
