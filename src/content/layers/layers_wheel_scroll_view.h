#pragma once

#include <string_view>

#include "content/layers/layers_wheel_context.h"
#include "engine/scroll/scroll_view.h"
#include "engine/scroll/scroller.h"

namespace Vantle::Layers {

// The snapping list of layers whose centred cell is the selected one. Its object carries the RectWidget
// that tells presses outside from those inside.
class LayersWheelScrollView : public ScrollView<std::shared_ptr<Layer>, LayersWheelContext> {
public:
    // Centres the stored selection again, and announces the selection even when it is the same.
    void UpdateData(std::vector<std::shared_ptr<Layer>> layers);
    void SelectCell(int index);
    bool IsSelected(const Layer& layer) const;
    void SetFavorite(std::shared_ptr<Layer> layer);

    Handle<Scroller> scroller;
    Prototype cell;        // with a LayersWheelCell at its root
    int visibleItems = 5;  // with more than these the wheel loops

    Event<int> OnSelectionChange;
    Event<> OnOutsideClick;
    Event<int /*index*/, int /*previousIndex*/> OnCellClick;
    Event<const std::shared_ptr<Layer>&> OnSetFavorite;

private:
    const Prototype& cellPrototype() const override { return cell; }
    void Initialize() override;
    void EachFrame() override;

    bool HasItem(int index) const { return index >= 0 && index < std::ssize(items()); }
    void UpdateSelection(int index, bool force);
    void Log(std::string_view method, std::string_view message) const;
};

}  // namespace Vantle::Layers
