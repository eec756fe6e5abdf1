#pragma once

#include <map>

#include "device/walker.h"

namespace Vantle::Desktop {

// Tracks the walker without any error. The selfie camera always sees one face.
class SimulatedArSession : public ArSession {
public:
    explicit SimulatedArSession(const Walker& walker) : walker_(walker) {}

    void setRunning(bool running) override { running_ = running; }
    void Reset() override { anchors_.clear(); }
    ArPose pose() const override;

    Facing facing() const override { return facing_; }
    void RequestFacing(Facing facing) override { facing_ = facing; }
    void RequestTrackingMode(TrackingMode mode) override;
    // The drawn world has no surfaces to find but its ground.
    void setPlaneDetection(bool) override {}

    AnchorId AddAnchor(const ArPose& pose) override;
    std::optional<ArPose> AnchorPose(AnchorId id) const override;
    void RemoveAnchor(AnchorId id) override { anchors_.erase(id); }

    std::vector<std::string> faceTrackers() const override { return {"simulated"}; }
    void setFaceTracking(bool tracking) override { tracksFaces_ = tracking; }
    std::vector<TrackedFace> faces() const override;

private:
    const Walker& walker_;
    std::map<AnchorId, ArPose> anchors_;
    AnchorId lastAnchor_ = 0;
    Facing facing_ = Facing::World;
    // While only the rotation is tracked the position stands still, and goes on from there afterwards.
    std::optional<Vec3> heldPosition_;
    Vec3 untrackedWay_{0};
    bool running_ = false;
    bool tracksFaces_ = false;
};

}  // namespace Vantle::Desktop
