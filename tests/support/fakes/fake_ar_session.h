/*
 * Stands in for the AR session by storing what the app asks for and returning the pose, faces and
 * trackers that the test has set. Requests take effect at once, and anchors stay where they were
 * placed until they are removed or the session is reset.
 */
#pragma once

#include <map>

#include "platform/ar_session.h"

namespace Vantle::Testing {

struct FakeArSession : ArSession {
    void setRunning(bool on) override { running = on; }
    // The id counter is not reset, so an id from before cannot name a later anchor.
    void Reset() override { anchors.clear(); }
    ArPose pose() const override { return devicePose; }

    Facing facing() const override { return cameraFacing; }
    void RequestFacing(Facing facing) override { cameraFacing = facing; }
    void RequestTrackingMode(TrackingMode mode) override { trackingMode = mode; }
    void setPlaneDetection(bool detecting) override { detectsPlanes = detecting; }

    AnchorId AddAnchor(const ArPose& pose) override {
        // Counts up before use: the first anchor gets 1, and 0 is not handed out.
        return anchors.emplace(++lastAnchor, pose).first->first;
    }
    // An unknown or removed id gives nullopt, where at() alone would throw.
    std::optional<ArPose> AnchorPose(AnchorId id) const override {
        return anchors.contains(id) ? std::optional(anchors.at(id)) : std::nullopt;
    }
    void RemoveAnchor(AnchorId id) override { anchors.erase(id); }

    std::vector<std::string> faceTrackers() const override { return trackers; }
    void setFaceTracking(bool tracking) override { tracksFaces = tracking; }
    std::vector<TrackedFace> faces() const override { return facesInView; }

    bool running = false, detectsPlanes = true, tracksFaces = false;
    ArPose devicePose{.position = {0, EYE_HEIGHT, 0}};
    Facing cameraFacing = Facing::World;
    TrackingMode trackingMode = TrackingMode::PositionAndRotation;
    std::map<AnchorId, ArPose> anchors;
    AnchorId lastAnchor = 0;
    std::vector<std::string> trackers{"fake"};
    std::vector<TrackedFace> facesInView;
};

}  // namespace Vantle::Testing
