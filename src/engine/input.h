#pragma once

#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace Vantle::inline Engine {

enum class TouchPhase { Began, Held, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    bool overInterface = false;
};

// The primary button, the touches and the keys as of this frame. Positions are screen pixels.
class Input {
public:
    Vec2 pointerPosition() const { return pointerPosition_; }
    bool pointerWentDown() const { return pointerWentDown_; }
    bool pointerWentUp() const { return pointerWentUp_; }
    bool pointerHeld() const { return pointerHeld_; }
    // Whether the latest press landed on a control rather than on the world.
    bool pointerOverInterface() const { return pointerOverInterface_; }
    const std::vector<Touch>& touches() const { return touches_; }
    // Keys have lower-case names: "m", "escape", "left".
    bool keyWentDown(std::string_view key) const { return keysDown_.contains(key); }
    bool keyWentUp(std::string_view key) const { return keysUp_.contains(key); }
    bool keyHeld(std::string_view key) const { return keysHeld_.contains(key); }

    // For the host. A press and its release always show in different frames, however quick they were.
    void ReportPointer(bool down, Vec2 position, bool overInterface = false);
    void ReportTouch(const Touch& touch);
    void ReportKey(std::string key, bool down);
    void BeginFrame();

private:
    struct PointerReport {
        bool down;
        Vec2 position;
        bool overInterface;
    };
    using Keys = std::set<std::string, std::less<>>;

    void AdvancePointer();
    void AdvanceTouches();
    void AdvanceKeys();

    std::deque<PointerReport> pointerReports_;
    std::deque<Touch> touchReports_;
    std::deque<std::pair<std::string, bool>> keyReports_;
    Vec2 pointerPosition_{0};
    bool pointerWentDown_ = false, pointerWentUp_ = false, pointerHeld_ = false;
    bool pointerOverInterface_ = false;
    std::vector<Touch> touches_;
    Keys keysDown_, keysUp_, keysHeld_;
};

}  // namespace Vantle::inline Engine
