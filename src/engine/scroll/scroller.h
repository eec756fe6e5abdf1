#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/math.h"

namespace Vantle::inline Engine {

// Maps the elapsed share of a movement to the share of the way covered.
using Easing = float (*)(float);
float CubicEaseOut(float progress);

// A scroll position, counted in lines: at 2, line 2 is in focus. It follows the DragWidget of its object,
// if there is one, and glides on after a release.
class Scroller : public Component {
public:
    enum class Axis { Vertical, Horizontal };
    enum class Movement {
        Unrestricted,  // the first line follows the last
        Elastic,       // springs back at both ends
    };

    float position() const { return position_; }
    int totalCount() const { return totalCount_; }
    // A glide under way goes on to the same line, as far as that still exists.
    void setTotalCount(int lines);
    bool moving() const { return dragging_ || glide_.has_value(); }

    // Selects the line at once and glides there with a cubic ease-out, the shorter way round.
    void ScrollTo(int index, float seconds);
    // Glides to any position, held within the list, and selects nothing. Without time it jumps.
    void ScrollToPosition(float position, float seconds, Easing ease = CubicEaseOut);

    Axis axis = Axis::Vertical;
    Movement movement = Movement::Elastic;
    float unitsPerLine = 44;  // the drag, in interface units, that scrolls by one line
    bool snaps = true;        // a release comes to rest on a line, and selects it

    Event<float> OnPositionChanged;
    Event<int> OnIndexSelected;

private:
    struct Glide {
        float from, to, seconds;
        Easing ease;
        float elapsed = 0;
    };

    void WhenWoken() override;
    void WhenDisabled() override;
    void EachFrame() override;

    void BeginDrag();
    void Drag(Vec2 distance);
    void EndDrag();
    void GlideTo(float target, float seconds, Easing ease = CubicEaseOut);
    void MoveTo(float position);
    // The position on the list itself that a position beyond its ends stands for.
    float OnList(float position) const;

    float position_ = 0;
    int totalCount_ = 0;
    std::optional<Glide> glide_;
    bool dragging_ = false;
    float dragOrigin_ = 0;
    float positionLastFrame_ = 0;
    float linesPerSecond_ = 0;
};

}  // namespace Vantle::inline Engine
