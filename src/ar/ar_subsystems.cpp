/*
 * Carries poses from the AR session to scene objects and switches the session's features on and
 * off. Every frame the pose driver, the anchors and the faces take their latest poses from the
 * session. Anchors and faces are kept in maps under the session's ids, which tie each object to
 * what is tracked.
 */
#include "ar/ar_subsystems.h"

#include "ar/camera_manager.h"
#include "platform/placement/placement_manager.h"
#include "platform/ports.h"

namespace Vantle::AR {
namespace {

// Calls a setter only for a value that differs, so an object at rest is not written to.
void MoveTo(SceneObject& object, const ArPose& pose) {
    if (object.localPosition() != pose.position) object.setLocalPosition(pose.position);
    if (object.localRotation() != pose.rotation) object.setLocalRotation(pose.rotation);
}

}  // namespace

// The session is switched even when there is no camera manager or active camera yet.
void ARSessionRunner::SetRunning(bool running) {
    ports().arSession.setRunning(running);
    const auto& cameras = UI::CameraManager::instance;
    if (cameras && cameras->activeCamera) cameras->activeCamera->setEnabled(running);
}

void TrackedPoseDriver::EachFrame() {
    MoveTo(object(), ports().arSession.pose());
}

ArSession::AnchorId ARAnchorManager::AddAnchor(const ArPose& pose) {
    const ArSession::AnchorId id = ports().arSession.AddAnchor(pose);
    SceneObject& anchor = trackables->CreateChild("Anchor " + std::to_string(id));
    MoveTo(anchor, pose);
    anchors_[id] = anchor;
    return id;
}

SceneObject* ARAnchorManager::ObjectOf(ArSession::AnchorId id) const {
    const auto anchor = anchors_.find(id);
    return anchor == anchors_.end() ? nullptr : anchor->second.get();
}

// The object is looked up through the map, so it is destroyed before the entry is erased. An
// unknown id, or a second removal, does not reach the session.
void ARAnchorManager::RemoveAnchor(ArSession::AnchorId id) {
    if (SceneObject* anchor = ObjectOf(id)) anchor->Destroy();
    if (anchors_.erase(id) > 0) ports().arSession.RemoveAnchor(id);
}

void ARAnchorManager::EachFrame() {
    for (const auto& [id, anchor] : anchors_) {
        const auto pose = ports().arSession.AnchorPose(id);
        // An anchor without a current pose stays where it was last placed.
        if (pose && anchor) MoveTo(*anchor, *pose);
    }
}

void ARFaceManager::WhenEnabled() {
    ports().arSession.setFaceTracking(true);
}

void ARFaceManager::WhenDisabled() {
    ports().arSession.setFaceTracking(false);
    // An empty list makes Follow destroy the remaining faces and report them as removed.
    Follow({});
}

void ARFaceManager::EachFrame() {
    Follow(ports().arSession.faces());
}

void ARFaceManager::Follow(const std::vector<TrackedFace>& tracked) {
    // All known faces start out as removed, and each one still tracked is taken back out. With 1
    // and 2 known and 2 and 3 tracked, 3 is added, 2 updated and 1 removed.
    Faces added, updated, removed = std::exchange(faces_, {});
    for (const auto& [id, pose] : tracked) {
        // If an id occurs twice in the list, the first pose counts.
        if (faces_.contains(id)) continue;
        const auto known = removed.extract(id);
        // A known id whose object is gone gets a new object and is reported as added.
        const bool isNew = !known || !known.mapped();
        Face& face = isNew ? *trackables->Instantiate(facePrototype).component<Face>() : *known.mapped();
        MoveTo(face.object(), pose);
        faces_[id] = (isNew ? added : updated)[id] = face;
    }
    for (const auto& [id, face] : removed) {
        if (face) face->object().Destroy();
    }
    // Raised each frame while a face is followed, and once more when the last one goes.
    if (!faces_.empty() || !removed.empty()) OnFacesChanged.Raise(added, updated, removed);
}

}  // namespace Vantle::AR

void ResetSession::Reset() {
    if (Vantle::PlacementManager::instance) Vantle::PlacementManager::instance->Restart();
}
