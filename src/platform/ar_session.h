#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "platform/port.h"

namespace Vantle::inline Platform {

// The session's space is the scene's: aligned with gravity and north, with the ground at y = 0.
inline constexpr float EYE_HEIGHT = 1.6f;

struct ArPose {
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
};

struct TrackedFace {
    std::string id;
    ArPose pose;  // forward is the way the face looks
};

// The device's camera tracking. Polled once per frame.
class ArSession : public Port {
public:
    enum class Facing { None, World, User };
    enum class TrackingMode { RotationOnly, PositionAndRotation };
    using AnchorId = std::uint64_t;

    virtual void setRunning(bool running) = 0;
    // Starts tracking afresh and forgets all anchors.
    virtual void Reset() = 0;
    virtual ArPose pose() const = 0;

    virtual Facing facing() const = 0;
    virtual void RequestFacing(Facing facing) = 0;
    virtual void RequestTrackingMode(TrackingMode mode) = 0;
    virtual void setPlaneDetection(bool detecting) = 0;

    virtual AnchorId AddAnchor(const ArPose& pose) = 0;
    // None for an anchor that the session no longer knows.
    virtual std::optional<ArPose> AnchorPose(AnchorId id) const = 0;
    virtual void RemoveAnchor(AnchorId id) = 0;

    // The names of the device's face trackers; none when it cannot track faces.
    virtual std::vector<std::string> faceTrackers() const = 0;
    virtual void setFaceTracking(bool tracking) = 0;
    virtual std::vector<TrackedFace> faces() const = 0;
};

}  // namespace Vantle::inline Platform
