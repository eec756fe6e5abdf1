/*
 * Declares the manager that drives a real AR session and the anchor it hands out. An anchor holds
 * the session's identifier and asks the anchor manager for its object each time, so it keeps no
 * pointer that could go stale.
 */
#pragma once

#include <optional>
#include <string>

#include "ar/ar_subsystems.h"

namespace Vantle::AR {

class VantleDeviceARAnchor : public VantleARAnchor {
public:
    // Registers with the session at once. Destroying this object does not undo that; Dispose does.
    VantleDeviceARAnchor(ARAnchorManager& manager, Vec3 position)
        : manager_(manager), anchor_(manager.AddAnchor({.position = position})) {}

    SceneObject* transform() const override { return manager_ ? manager_->ObjectOf(anchor_) : nullptr; }
    void Dispose() override;

private:
    // Tested before each use, as the manager may go before the anchor does.
    Handle<ARAnchorManager> manager_;
    ArSession::AnchorId anchor_;
};

// Drives the device's AR session.
class VantleDeviceARManager : public VantleARManager {
public:
    const std::optional<std::string>& faceTrackingDescriptor() const;

    VantleARCameraFacingDirection cameraFacingDirection() const override;
    // Selfies depend on this as well, so one face tracker turns both on.
    bool supportsFaceTracking() const override { return faceTrackingDescriptor().has_value(); }
    bool supportsSelfies() const override { return supportsFaceTracking(); }
    SceneObject* trackablesRoot() const override;
    void RestartSession() override;
    void SetTrackingMode(VantleARTrackingMode mode) override;
    void EnableFaceTracking(bool active) override;
    void SetCameraFacingDirection(VantleARCameraFacingDirection direction) override;
    std::unique_ptr<VantleARAnchor> AddAnchor(Vec3 position) override;
    // Ends the session's anchor only. The caller still owns the C++ object.
    void RemoveAnchor(VantleARAnchor& anchor) override { anchor.Dispose(); }

    Handle<ARFaceManager> arFaceManager;
    Handle<SceneObject> arSessionOrigin;
    Handle<ARAnchorManager> arAnchorManager;

private:
    void EnablePlaneDetection(bool active) override;
    void OnFacesChanged(const Faces& added, const Faces& updated, const Faces& removed);

    // Mutable because the const getter fills it on first success.
    mutable std::optional<std::string> _faceTrackingDescriptor;
};

}  // namespace Vantle::AR
