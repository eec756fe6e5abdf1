/*
 * Carries the manager's calls over to the device's AR session and to the face and anchor managers.
 * Turning the camera round also switches face tracking and the tracking mode, since faces are
 * followed with the user camera and the world with the other. Face changes come back from the face
 * manager and are raised again as the base class's separate events.
 */
#include "ar/vantle_device_ar_manager.h"

#include "platform/device.h"
#include "platform/ports.h"

namespace Vantle::AR {

void VantleDeviceARAnchor::Dispose() {
    // If the anchor manager is already gone, there is nothing left to remove.
    if (manager_) manager_->RemoveAnchor(anchor_);
}

const std::optional<std::string>& VantleDeviceARManager::faceTrackingDescriptor() const {
    if (!_faceTrackingDescriptor) {
        const std::vector<std::string> trackers = ports().arSession.faceTrackers();
        // Only a tracker that was found is kept. While the session lists none, each call asks
        // again.
        if (!trackers.empty()) _faceTrackingDescriptor = trackers.front();
    }
    return _faceTrackingDescriptor;
}

VantleARCameraFacingDirection VantleDeviceARManager::cameraFacingDirection() const {
    switch (ports().arSession.facing()) {
        case ArSession::Facing::World:
            return VantleARCameraFacingDirection::World;
        case ArSession::Facing::User:
            return VantleARCameraFacingDirection::User;
        default:
            return VantleARCameraFacingDirection::None;
    }
}

SceneObject* VantleDeviceARManager::trackablesRoot() const {
    return arSessionOrigin ? arSessionOrigin->Find("Trackables") : nullptr;
}

void VantleDeviceARManager::RestartSession() {
    // The session is reset before the base class restarts placement, so placement starts over on a
    // fresh session.
    ports().arSession.Reset();
    VantleARManager::RestartSession();
}

void VantleDeviceARManager::SetTrackingMode(VantleARTrackingMode mode) {
    if (mode == VantleARTrackingMode::RotationOnly) {
        ports().arSession.RequestTrackingMode(ArSession::TrackingMode::RotationOnly);
    } else if (mode == VantleARTrackingMode::PositionAndRotation) {
        ports().arSession.RequestTrackingMode(ArSession::TrackingMode::PositionAndRotation);
    }
}

void VantleDeviceARManager::SetCameraFacingDirection(VantleARCameraFacingDirection direction) {
    // Compares with what the session reports, not with the last request. A direction already in
    // force leaves tracking and clip plane as they are.
    if (direction == cameraFacingDirection()) return;
    VantleARManager::SetCameraFacingDirection(direction);
    if (direction == VantleARCameraFacingDirection::World) {
        // Face tracking ends before the camera turns to the world, and in the other branch starts
        // only after User was requested. None matches neither branch, so it changes just the clip
        // plane.
        EnableFaceTracking(false);
        ports().arSession.RequestFacing(ArSession::Facing::World);
        SetTrackingMode(VantleARTrackingMode::PositionAndRotation);
    } else if (direction == VantleARCameraFacingDirection::User) {
        SetTrackingMode(VantleARTrackingMode::RotationOnly);
        ports().arSession.RequestFacing(ArSession::Facing::User);
        EnableFaceTracking(true);
    }
}

void VantleDeviceARManager::EnableFaceTracking(bool active) {
    // First, so that listeners still hear of the faces that go when tracking ends.
    arFaceManager->setEnabled(active);
    // Removing first keeps a repeated call with true from adding a second listener, which would
    // raise each event twice.
    arFaceManager->OnFacesChanged.RemoveAll(*this);
    if (active) arFaceManager->OnFacesChanged.Add(*this, &VantleDeviceARManager::OnFacesChanged);
}

void VantleDeviceARManager::OnFacesChanged(const Faces& added, const Faces& updated, const Faces& removed) {
    // Empty groups are skipped, so a listener is called only when it has faces to handle.
    if (!added.empty()) OnSubsystemFacesAdded(added);
    if (!updated.empty()) OnSubsystemFacesUpdated(updated);
    if (!removed.empty()) OnSubsystemFacesRemoved(removed);
}

std::unique_ptr<VantleARAnchor> VantleDeviceARManager::AddAnchor(Vec3 position) {
    // The editor gets the plain anchor, which needs no anchor manager. Elsewhere arAnchorManager
    // must be set.
    if (ports().device.info().isEditor()) return VantleARManager::AddAnchor(position);
    return std::make_unique<VantleDeviceARAnchor>(*arAnchorManager, position);
}

void VantleDeviceARManager::EnablePlaneDetection(bool active) {
    ports().arSession.setPlaneDetection(active);
}

}  // namespace Vantle::AR
