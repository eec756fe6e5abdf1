#include "engine/scroll/scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"
#include "engine/widgets.h"

namespace Vantle::inline Engine {
namespace {

constexpr float RELEASE_SECONDS = 0.35f;
// A cubic ease-out sets off at three times its mean speed, so this reach continues the finger's speed.
constexpr float FLING_SECONDS = RELEASE_SECONDS / 3;
constexpr float SPEED_MEMORY_SECONDS = 0.05f;
constexpr float MAX_STRETCH_LINES = 1.5f;

float Stretch(float overshoot) {
    return MAX_STRETCH_LINES * overshoot / (std::abs(overshoot) + 2 * MAX_STRETCH_LINES);
}

float Wrapped(float position, int lines) {
    return position - std::floor(position / lines) * lines;
}

}  // namespace

float CubicEaseOut(float progress) {
    return 1 - std::pow(1 - progress, 3.0f);
}

void Scroller::WhenWoken() {
    auto* drag = object().component<DragWidget>();
    if (!drag) return;
    drag->OnDragBegan.Add(*this, &Scroller::BeginDrag);
    drag->OnDragged.Add(*this, &Scroller::Drag);
    drag->OnDragEnded.Add(*this, &Scroller::EndDrag);
}

void Scroller::WhenDisabled() {
    linesPerSecond_ = 0;
    EndDrag();
}

void Scroller::setTotalCount(int lines) {
    if (lines == totalCount_) return;
    // Not by `movement`, which may already be the new list's while a glide still crosses the old one's seam.
    const float target = totalCount_ > 0 ? Wrapped(glide_ ? glide_->to : position_, totalCount_) : 0;
    totalCount_ = std::max(lines, 0);
    if (dragging_) return;
    const float kept = std::min(target, static_cast<float>(std::max(totalCount_ - 1, 0)));
    GlideTo(kept, glide_ ? glide_->seconds - glide_->elapsed : 0);
}

void Scroller::ScrollTo(int index, float seconds) {
    if (index < 0 || index >= totalCount_) return;
    ScrollToPosition(index, seconds);
    OnIndexSelected.Raise(index);
}

void Scroller::ScrollToPosition(float position, float seconds, Easing ease) {
    float target = OnList(position);
    if (movement == Movement::Unrestricted && totalCount_ > 0) {
        target += std::round((position_ - target) / totalCount_) * totalCount_;
    }
    dragging_ = false;
    GlideTo(target, seconds, ease);
}

void Scroller::BeginDrag() {
    glide_.reset();
    dragging_ = true;
    dragOrigin_ = positionLastFrame_ = position_;
    linesPerSecond_ = 0;
}

void Scroller::Drag(Vec2 distance) {
    if (!dragging_) return;
    const float wanted = dragOrigin_ + (axis == Axis::Vertical ? distance.y : -distance.x) / unitsPerLine;
    if (movement == Movement::Unrestricted) return MoveTo(wanted);
    MoveTo(OnList(wanted) + Stretch(wanted - OnList(wanted)));
}

void Scroller::EndDrag() {
    if (!std::exchange(dragging_, false)) return;
    float target = position_ + linesPerSecond_ * FLING_SECONDS;
    if (snaps) target = std::round(target);
    if (movement == Movement::Elastic) target = OnList(target);
    GlideTo(target, RELEASE_SECONDS);
    if (snaps && totalCount_ > 0) OnIndexSelected.Raise(static_cast<int>(OnList(target)));
}

void Scroller::EachFrame() {
    const float seconds = scene().frameSeconds();
    if (dragging_ && seconds > 0) {
        const float speed = (position_ - positionLastFrame_) / seconds;
        positionLastFrame_ = position_;
        linesPerSecond_ = std::lerp(speed, linesPerSecond_, std::exp(-seconds / SPEED_MEMORY_SECONDS));
    }
    if (!glide_) return;
    glide_->elapsed += seconds;
    if (glide_->elapsed >= glide_->seconds) return GlideTo(glide_->to, 0);
    MoveTo(std::lerp(glide_->from, glide_->to, glide_->ease(glide_->elapsed / glide_->seconds)));
}

void Scroller::GlideTo(float target, float seconds, Easing ease) {
    if (seconds > 0) {
        glide_ = Glide{position_, target, seconds, ease};
        return;
    }
    glide_.reset();
    MoveTo(OnList(target));
}

void Scroller::MoveTo(float position) {
    if (std::exchange(position_, position) != position) OnPositionChanged.Raise(position);
}

float Scroller::OnList(float position) const {
    if (totalCount_ == 0) return 0;
    if (movement == Movement::Elastic) return std::clamp(position, 0.0f, totalCount_ - 1.0f);
    return Wrapped(position, totalCount_);
}

}  // namespace Vantle::inline Engine
