/*
 * Queues what the host reports and releases it frame by frame in BeginFrame, so that no two
 * changes of one button, finger or key fall into the same frame. What does not fit stays queued,
 * in order, for the next frame.
 */
#include "engine/input.h"

#include <algorithm>

namespace Vantle::inline Engine {

void Input::ReportPointer(bool down, Vec2 position, bool overInterface) {
    pointerReports_.push_back({down, position, overInterface});
}

void Input::ReportTouch(const Touch& touch) {
    touchReports_.push_back(touch);
}

void Input::ReportKey(std::string key, bool down) {
    keyReports_.emplace_back(std::move(key), down);
}

void Input::BeginFrame() {
    AdvancePointer();
    AdvanceTouches();
    AdvanceKeys();
}

void Input::AdvancePointer() {
    pointerWentDown_ = pointerWentUp_ = false;
    if (pointerReports_.empty()) return;
    const PointerReport report = pointerReports_.front();
    pointerReports_.pop_front();
    pointerPosition_ = report.position;
    pointerHeld_ = pointerWentDown_ = report.down;
    pointerWentUp_ = !report.down;
    // A release keeps the answer of the press that it belongs to.
    if (report.down) pointerOverInterface_ = report.overInterface;
}

void Input::AdvanceTouches() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) touch.phase = TouchPhase::Held;
    for (; !touchReports_.empty(); touchReports_.pop_front()) {
        const Touch& report = touchReports_.front();
        const auto known = std::ranges::find(touches_, report.finger, &Touch::finger);
        if (known == touches_.end()) {
            touches_.push_back(report);
        } else if (known->phase == TouchPhase::Held) {
            *known = report;
        } else {
            // A finger that began this frame keeps that phase; its end, and all reports behind it,
            // wait for the next one. Reports for a held finger overwrite each other until one
            // changes the phase.
            break;
        }
    }
}

void Input::AdvanceKeys() {
    keysDown_.clear();
    keysUp_.clear();
    for (; !keyReports_.empty(); keyReports_.pop_front()) {
        const auto& [key, down] = keyReports_.front();
        if (keysDown_.contains(key) || keysUp_.contains(key)) break;
        // A repeated down for a held key inserts nothing and so is no new press.
        if (down && keysHeld_.insert(key).second) keysDown_.insert(key);
        if (!down && keysHeld_.erase(key) > 0) keysUp_.insert(key);
    }
}

}  // namespace Vantle::inline Engine
