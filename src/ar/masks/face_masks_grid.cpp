/*
 * Lays masks out in a scrolling grid and reports clicks by cell index. The view passes the
 * scroller's position on to its base, while each cell turns the position it is given into anchors.
 * Cells and view share one context, which holds the selected index and the click callback.
 */
#include "ar/masks/face_masks_grid.h"

#include <algorithm>
#include <cmath>

namespace Vantle::UI {

void FaceMasksGridCell::Initialize() {
    if (!button) return;
    button->OnClick.Add(*this, [this] {
        // The callback is looked up at each click, so it may be set or replaced after the cell was
        // made.
        if (context().CellClicked) context().CellClicked(index());
    });
}

void FaceMasksGridCell::UpdateContent(const FaceMasksGridItem& item) {
    icon->setSprite(item.faceMask ? item.faceMask->icon : "");
    const Color color = index() == context().SelectedIndex ? highlightActiveColor : highlightInactiveColor;
    highlight->setColor(glm::clamp(color, 0.0f, 1.0f));
}

void FaceMasksGridCell::UpdatePosition(float position) {
    const auto& grid = *object().FindInParents<ScrollViewBase>();
    const Vec2 size(1.0f / static_cast<float>(grid.columns), grid.lineSpacing);
    // Position is the cell's centre, measured down from the top. With 3 columns and spacing 0.25,
    // column 1 at 0.5 spans 0.33 to 0.67 across and 0.375 to 0.625 up.
    const Vec2 corner(static_cast<float>(column()) * size.x, 1 - position - size.y / 2);
    object().component<RectWidget>()->SetAnchors(corner, corner + size);
}

void FaceMasksGridView::Initialize() {
    scroller_ = object().component<Scroller>();
    scroller_->OnPositionChanged.Add(*this, &ScrollViewBase::SetScrollPosition);
}

void FaceMasksGridView::UpdateContents(std::vector<FaceMasksGridItem> items) {
    SetItems(std::move(items));
    // Scrolling ends when the last line has come into view.
    const auto linesInView = static_cast<int>(std::lround(1 / lineSpacing));
    // Ten lines at spacing 0.25 put 4 in view and give 7; a list that fits gives 1.
    scroller_->setTotalCount(std::max(1, lineCount() - linesInView + 1));
}

void FaceMasksGridView::UpdateSelection(int index) {
    if (std::exchange(context().SelectedIndex, index) != index) Refresh();
}

void FaceMasksGridView::ScrollTo(int index) {
    // Initialize finds the scroller used below, so it must have run first.
    InitializeOnce();
    UpdateSelection(index);
    scroller_->ScrollToPosition(ScrollPositionOf(index, 0.5f), scrollDuration, scrollEase);
}

void FaceMasksGridView::JumpTo(int index) {
    InitializeOnce();
    UpdateSelection(index);
    scroller_->ScrollToPosition(ScrollPositionOf(index, 0), 0);
}

}  // namespace Vantle::UI
