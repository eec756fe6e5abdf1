#include "engine/scroll/scroll_view.h"

#include <cmath>
#include <stdexcept>

namespace Vantle::inline Engine {
namespace {

// Keeps rounding from deciding over a line that stands exactly at an end of the view.
constexpr float SLACK = 1e-4f;

int Wrapped(int value, int count) {
    return (value % count + count) % count;
}

}  // namespace

void ScrollViewBase::InitializeOnce() {
    if (!std::exchange(initialized_, true)) Initialize();
}

void ScrollViewBase::SetScrollPosition(float position) {
    position_ = position;
    Arrange(false);
}

void ScrollViewBase::Refresh() {
    Arrange(true);
}

float ScrollViewBase::ScrollPositionOf(int index, float alignment) const {
    const float along = std::lerp(lineSpacing / 2, 1 - lineSpacing / 2, alignment);
    const int line = index / columns;
    return static_cast<float>(line) + (focus - along) / lineSpacing;
}

void ScrollViewBase::CreateCells() {
    SceneObject& container = cellContainer ? *cellContainer : object();
    const int lines = static_cast<int>((1 + 2 * (margin + SLACK)) / lineSpacing) + 1;
    for (int slot = 0; slot < lines * columns; ++slot) {
        SceneObject& clone = container.Instantiate(cellPrototype());
        clone.setName("Cell" + std::to_string(slot));
        auto* cell = clone.component<ScrollCellBase>();
        if (!cell) throw std::logic_error("The cell prototype of " + object().path() + " has no cell script");
        cell->column_ = slot % columns;
        Adopt(*cell);
        cells_.emplace_back(cell);
    }
}

// A line stays with the same cells for as long as it is in view, so scrolling refills only those that
// come in at an end.
void ScrollViewBase::Arrange(bool refill) {
    if (cells_.empty() && itemCount() > 0) CreateCells();
    const int lines = static_cast<int>(cells_.size()) / columns;
    const int first = static_cast<int>(std::ceil(position_ - (focus + margin + SLACK) / lineSpacing));
    for (int line = first; line < first + lines; ++line) {
        const float along = focus + (line - position_) * lineSpacing;
        for (int column = 0; column < columns; ++column) {
            ScrollCellBase& cell = *cells_[Wrapped(line, lines) * columns + column];
            const int index = along > 1 + margin + SLACK ? -1 : ItemAt(line, column);
            const bool otherItem = std::exchange(cell.index_, index) != index;
            cell.object().setActive(index >= 0);
            if (index < 0) continue;
            if (refill || otherItem) Fill(cell);
            cell.UpdatePosition(along);
        }
    }
}

int ScrollViewBase::ItemAt(int line, int column) const {
    if (loop && lineCount() > 0) line = Wrapped(line, lineCount());
    const int index = line * columns + column;
    return line >= 0 && index < itemCount() ? index : -1;
}

}  // namespace Vantle::inline Engine
