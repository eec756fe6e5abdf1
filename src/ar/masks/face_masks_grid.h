#pragma once

#include <functional>
#include <optional>

#include "ar/masks/selfie_overlay_manager.h"
#include "engine/scroll/scroll_view.h"
#include "engine/scroll/scroller.h"
#include "engine/widgets.h"

namespace Vantle::UI {

struct FaceMasksGridItem {
    std::optional<AR::FaceMask> faceMask;
};

struct FaceMasksGridContext {
    int SelectedIndex = -1;
    std::function<void(int)> CellClicked;
};

// Its place in the grid is given by the anchors of its object's rectangle.
class FaceMasksGridCell : public ScrollCell<FaceMasksGridItem, FaceMasksGridContext> {
public:
    Handle<ImageWidget> icon, highlight;
    Handle<ButtonWidget> button;
    // Whatever is above 1 shows as 1.
    Color highlightInactiveColor{255, 255, 255, 0};
    Color highlightActiveColor{255, 255, 255, 100};

private:
    void WhenStarted() override { Initialize(); }
    void Initialize();
    void UpdateContent(const FaceMasksGridItem& item) override;
    void UpdatePosition(float position) override;
};

// Needs a Scroller on its object.
class FaceMasksGridView : public ScrollView<FaceMasksGridItem, FaceMasksGridContext> {
public:
    static inline Handle<FaceMasksGridView> instance;

    void UpdateContents(std::vector<FaceMasksGridItem> items);
    void UpdateSelection(int index);
    // Both select the cell. The first brings it to the middle, the second to the top.
    void ScrollTo(int index);
    void JumpTo(int index);
    void OnCellClicked(std::function<void(int)> callback) { context().CellClicked = std::move(callback); }

    Prototype cellTemplate;
    float scrollDuration = 1;  // seconds
    Easing scrollEase = CubicEaseOut;

private:
    void WhenWoken() override { instance = this; }
    void Initialize() override;
    const Prototype& cellPrototype() const override { return cellTemplate; }

    Handle<Scroller> scroller_;
};

}  // namespace Vantle::UI
