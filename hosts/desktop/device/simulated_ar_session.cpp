/*
 * Works out the phone's pose from the walker at each request, less the way walked while only the
 * rotation was tracked, and places anchors and a swaying face in the same space.
 */
#include "device/simulated_ar_session.h"

#include <cmath>

namespace Vantle::Desktop {
namespace {

constexpr float ARMS_LENGTH = 0.55f;

}  // namespace

ArPose SimulatedArSession::pose() const {
    return {heldPosition_.value_or(walker_.position - untrackedWay_), walker_.pose().rotation};
}

// The position is read before either field changes, so that the pose doesn't jump. Held at x = 2
// while the walker goes on to 5, it leaves an untracked way of 3 when position tracking returns:
// the pose goes on from 2, and is 3 once the walker is at 6.
void SimulatedArSession::RequestTrackingMode(TrackingMode mode) {
    const Vec3 position = pose().position;
    untrackedWay_ = walker_.position - position;
    heldPosition_ = mode == TrackingMode::RotationOnly ? std::optional(position) : std::nullopt;
}

// Ids start at 1 and go on counting after a Reset, so an old id doesn't come to mean a newer
// anchor.
ArSession::AnchorId SimulatedArSession::AddAnchor(const ArPose& pose) {
    anchors_[++lastAnchor_] = pose;
    return lastAnchor_;
}

std::optional<ArPose> SimulatedArSession::AnchorPose(AnchorId id) const {
    const auto anchor = anchors_.find(id);
    return anchor == anchors_.end() ? std::nullopt : std::optional(anchor->second);
}

std::vector<TrackedFace> SimulatedArSession::faces() const {
    if (!running_ || !tracksFaces_ || facing_ != Facing::User) return {};
    // It looks into the camera, and sways a little as a head does.
    const auto sway = [this](double rate) {
        return static_cast<float>(std::sin(walker_.elapsedSeconds * rate));
    };
    const ArPose camera = pose();
    const Vec3 offset{0.008f * sway(0.7), 0.005f * sway(1.1), ARMS_LENGTH};
    // The 180 turns the face round towards the camera, and the sway takes it up to 8 to either
    // side, from 172 to 188.
    const Quat turn = RotationFromAngles({3 * sway(0.9), 180 + 8 * sway(0.6), 2 * sway(0.5)});
    return {{"simulated-face", {camera.position + camera.rotation * offset, camera.rotation * turn}}};
}

}  // namespace Vantle::Desktop
