/*
 * Keeps one selected index and layer id in the context shared with the cells, and turns clicks,
 * the scroller's reports and new data into changes of it. These paths all go through
 * UpdateSelection, which refreshes the cells and raises OnSelectionChange. The context is written
 * before the event, so listeners already see the new state.
 */
#include "content/layers/layers_wheel_scroll_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/settings_manager.h"
#include "content/layers/layers_log.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "platform/text.h"

namespace Vantle::Layers {
namespace {

constexpr float SCROLL_SECONDS = 0.35f;

// Reports a press just in the frame it begins, so holding a finger outside does not raise
// OnOutsideClick again.
std::optional<Vec2> NewPress(const Input& input) {
    if (input.pointerWentDown()) return input.pointerPosition();
    const auto& touches = input.touches();
    if (!touches.empty() && touches.front().phase == TouchPhase::Began) return touches.front().position;
    return std::nullopt;
}

}  // namespace

void LayersWheelScrollView::Initialize() {
    context().OnCellClick = WhileAlive(*this, [this](int index) {
        // Read before SelectCell overwrites it; listeners compare both indices to tell a click on
        // the selected cell from a move.
        const int previousIndex = context().SelectedIndex;
        SelectCell(index);
        OnCellClick.Raise(index, previousIndex);
    });
    context().OnFavoriteClick =
        WhileAlive(*this, [this](std::shared_ptr<Layer> layer) { SetFavorite(layer); });
    scroller->OnPositionChanged.Add(*this, &LayersWheelScrollView::SetScrollPosition);
    scroller->OnIndexSelected.Add(*this, [this](int index) { UpdateSelection(index, /*force=*/false); });
}

void LayersWheelScrollView::EachFrame() {
    const auto press = NewPress(scene().input());
    if (press && !object().component<RectWidget>()->screenArea.Contains(*press)) OnOutsideClick.Raise();
}

void LayersWheelScrollView::UpdateData(std::vector<std::shared_ptr<Layer>> layers) {
    Log("UpdateData", Join(LayerSet(layers).ids(), ", "));
    const LayerSet& stored = App::SettingsManager::instance->settings.state.selectedLayers;
    const std::string selectedId = stored.empty() ? "" : stored.ids().back();
    const auto found = stored.empty() ? layers.end() : std::ranges::find(layers, selectedId, &Layer::_id);
    const bool deleted = !stored.empty() && found == layers.end();
    // If the stored layer is in the new list, its index wins: with C stored and A, B, C shrinking
    // to A, C, the index goes from 2 to 1. If it is gone, or nothing is stored, the old index
    // stays and the layer now there is announced; past the end, nothing is.
    const int index =
        found == layers.end() ? context().SelectedIndex : static_cast<int>(found - layers.begin());
    const bool moved = index != context().SelectedIndex;

    loop = std::ssize(layers) > visibleItems;
    SetItems(std::move(layers));
    scroller->movement = loop ? Scroller::Movement::Unrestricted : Scroller::Movement::Elastic;
    scroller->setTotalCount(lineCount());

    const auto change = deleted ? fmt::format(" deleted at {}", index)
                        : moved ? fmt::format(" moved to {}", index)
                                : "";
    Log("UpdateData", selectedId + change);
    // After a move to a different layer, SelectCell announces it and the forced call announces it
    // once more, so listeners must accept a repeat.
    if (moved) SelectCell(index);
    UpdateSelection(index, /*force=*/true);
}

void LayersWheelScrollView::UpdateSelection(int index, bool force) {
    const bool sameIndex = index == context().SelectedIndex;
    Log("UpdateSelection",
        fmt::format("index: {} valid: {} same: {}", index, BoolText(HasItem(index)), BoolText(sameIndex)));
    if (!HasItem(index) || (sameIndex && !force)) return;
    if (!sameIndex) Log("UpdateSelection", "Not same index");
    context().SelectedIndex = index;

    // A layer that merely changed its place updates the index without an announcement, unless
    // forced.
    const bool sameLayer = context().SelectedLayerId == items()[index]->_id;
    if (sameLayer && !force) return;
    if (!sameLayer) Log("UpdateSelection", "Not same layer");
    context().SelectedLayerId = items()[index]->_id;
    Refresh();
    OnSelectionChange.Raise(index);
}

void LayersWheelScrollView::SelectCell(int index) {
    const int previousIndex = context().SelectedIndex;
    Log("SelectCell",
        fmt::format("index={} previousIndex={} ItemsSource.Count={}", index, previousIndex, items().size()));
    if (!HasItem(index)) return;
    // Selecting before the scroll makes the choice count at once, not after 0.35 seconds; when the
    // scroller then reports the same index, UpdateSelection finds nothing new.
    UpdateSelection(index, /*force=*/false);
    if (index == previousIndex) return;
    Log("SelectCell", fmt::format("Scroll to {}", index));
    scroller->ScrollTo(index, SCROLL_SECONDS);
}

bool LayersWheelScrollView::IsSelected(const Layer& layer) const {
    return HasItem(context().SelectedIndex) && items()[context().SelectedIndex]->_id == layer._id;
}

void LayersWheelScrollView::SetFavorite(std::shared_ptr<Layer> layer) {
    Log("SetFavorite", layer ? layer->_id : "");
    OnSetFavorite.Raise(layer);
}

void LayersWheelScrollView::Log(std::string_view method, std::string_view message) const {
    LogLayers("LayersWheelScrollView", method, message);
}

}  // namespace Vantle::Layers
