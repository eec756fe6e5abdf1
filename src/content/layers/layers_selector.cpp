/*
 * Keeps the wheel's list and the top bar's look in step with the nearby layers, the user's layers
 * and the stored selection. Changes from outside end in SetWheelLayers, which collects and sorts
 * the layers and hands them to the wheel. The wheel answers with OnSelectionChange, which goes to
 * LayersManager as the new selection, and the display is then read back from the settings.
 * sortedLayers must match the wheel's items, because the two sides exchange plain indices.
 */
#include "content/layers/layers_selector.h"

#include <algorithm>

#include "app/settings_manager.h"
#include "content/layers/layer_markers.h"
#include "content/layers/layers_log.h"
#include "content/layers/layers_manager.h"
#include "content/layers/layers_wheel_scroll_view.h"
#include "engine/main_queue.h"
#include "net/network_connection_manager.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/text.h"
#include "ui/swipe/swipe_detector.h"
#include "users/user_manager.h"
#include "util/debounce_dispatcher.h"

namespace Vantle::Layers {
namespace {

// How long the nearby layers must stay unchanged before the wheel is rebuilt, so that a burst of
// changes costs one rebuild.
constexpr int NEARBY_QUIET_MILLISECONDS = 1000;

const App::VantleSettingsState& Stored() {
    return App::SettingsManager::instance->settings.state;
}

const App::VantleClientConfig& Edition() {
    return *Networking::NetworkConnectionManager::instance->clientConfig;
}

std::shared_ptr<Layer> OrDefaultLayer(std::shared_ptr<Layer> layer) {
    return layer ? layer : std::make_shared<Layer>(Edition().defaultLayerId());
}

void DetectSwipes(bool enabled) {
    if (SwipeDetector::instance) SwipeDetector::instance->DetectSwipes(enabled);
}

}  // namespace

void LayersSelector::WhenStarted() {
    debounceDispatcher_ =
        std::make_shared<Util::DebounceDispatcher>(ports().workerTasks, NEARBY_QUIET_MILLISECONDS);
    // The dispatcher works on worker tasks, so the update is posted back to the main queue before
    // it touches widgets. It reads layersNearby when it runs rather than keeping the event's
    // argument, and WhileAlive covers a selector destroyed in the meantime.
    LayersManager::instance->OnLayersNearbyChanged.Add(*this, [this](const LayerSet&) {
        auto update =
            WhileAlive(*this, [this] { OnLayersNearbyChanged(LayersManager::instance->layersNearby); });
        debounceDispatcher_->Debounce([&queue = ports().mainQueue, update] { queue.Post(update); });
    });
    wheelScrollView->OnSelectionChange.Add(*this, &LayersSelector::OnWheelSelectionChange);
    wheelScrollView->OnOutsideClick.Add(*this, &LayersSelector::HideWheel);
    wheelScrollView->OnCellClick.Add(*this, &LayersSelector::OnWheelCellClicked);
    wheelScrollView->OnSetFavorite.Add(*LayersManager::instance, &LayersManager::ToggleFavorite);
    Users::UserManager::instance->OnUserLayersChanged.Add(*this,
                                                          [this](const LayerSet&) { SetWheelLayers(); });

    if (Stored().allLayersVisible) {
        allLayers = true;
        UpdateLayerDisplay();
        animator->SetTrigger("All");
    }
    SetWheelLayers();
}

std::shared_ptr<Layer> LayersSelector::selectedLayer() const {
    const LayerSet& selected = Stored().selectedLayers;
    return selected.empty() ? nullptr : selected.elements().back();
}

void LayersSelector::OnLayersNearbyChanged(const LayerSet& nearby) {
    Log("OnLayersNearbyChanged");
    layersNearby = nearby;
    SetWheelLayers();
}

LayerSet LayersSelector::CollectWheelLayers() const {
    const auto log = [this](const std::string& message) { Log("SetWheelLayers", message); };
    const LayersManager& manager = *LayersManager::instance;
    const LayerReferenceSet& references = Users::UserManager::instance->user()->layers;

    LayerSet publicNearby;
    for (const auto& layer : layersNearby) {
        if (layer->isPublic()) publicNearby.Add(layer);
    }
    LayerSet layers = manager.groupsAlwaysVisible ? publicNearby : layersNearby;
    log("User layers " + references.ToString());
    log("Layers nearby " + layersNearby.ToString());
    log("Public layers nearby " + publicNearby.ToString());
    log("Initial layers " + layers.ToString());

    log("Adding default layer " + Edition().defaultLayerId());
    layers.Add(Edition().defaultLayerId()).Add(Edition().presetLayerIds());

    // A selected public layer is kept even when it is no longer nearby. A selected group is kept
    // by this step while the user's references contain it, so a group the user has left can drop
    // out of the wheel.
    const auto selected = selectedLayer();
    if (selected &&
        (selected->isPublic() || (selected->isGroup() && references.groups().Contains(selected->_id)))) {
        log("Adding selected layer " + selected->canonicalName());
        layers.Add(selected);
    }
    if (manager.allFavoritesInWheel) {
        log("Adding all favorites ");
        layers.Add(references.favorites());
    }
    if (manager.allGroupsInWheel) {
        log("Adding all groups ");
        layers.Add(Users::UserManager::instance->groups);
    }
    return layers;
}

void LayersSelector::SetWheelLayers() {
    const LayerSet layers = CollectWheelLayers();
    // sortedLayers has to be replaced before UpdateData, which can raise OnSelectionChange before
    // it returns; OnWheelSelectionChange then looks the index up in this list.
    sortedLayers = layers.elements();
    std::ranges::stable_sort(sortedLayers, [&locale = ports().device.info().locale](auto& a, auto& b) {
        if (a->isPublic() != b->isPublic()) return a->isPublic();
        return a->CompareTo(*b, locale) < 0;
    });
    Log("SetWheelLayers", Join(LayerSet(sortedLayers).ids(), ","));
    wheelScrollView->UpdateData(sortedLayers);

    // The selection is read again because UpdateData may just have changed it. If the stored layer
    // vanished from index 4 and the new list has 6 entries, the wheel has already announced the
    // layer now at 4. If the list has 3 entries, nothing was announced, and the wheel goes to the
    // default layer, which CollectWheelLayers adds unconditionally.
    auto target = selectedLayer();
    if (!target || IndexOf(target->_id) < 0) {
        target = layers.Find(Edition().defaultLayerId());
    } else if (wheelScrollView->IsSelected(*target)) {
        return;
    }
    Log("SetWheelLayers", "Wheel doesn't show selection, go to " + target->_id);
    ShowLayer(target, /*exclusive=*/false);
}

int LayersSelector::IndexOf(const std::string& layerId) const {
    const auto found = std::ranges::find(sortedLayers, layerId, &Layer::_id);
    return found == sortedLayers.end() ? -1 : static_cast<int>(found - sortedLayers.begin());
}

void LayersSelector::ShowLayer(const std::string& layerId, bool exclusive) {
    if (const int index = IndexOf(layerId); index >= 0) ShowLayer(sortedLayers[index], exclusive);
}

// Scrolling comes first because SelectCell announces the new selection, which the display and
// ShowSingleLayer then read back. A null or missing layer skips the scroll, but the display is
// still refreshed and `exclusive` still applies.
void LayersSelector::ShowLayer(std::shared_ptr<Layer> layer, bool exclusive) {
    Log("ShowLayer", layer ? layer->_id : "");
    const int index = layer ? IndexOf(layer->_id) : -1;
    Log("ScrollToLayer", std::to_string(index));
    if (index >= 0) wheelScrollView->SelectCell(index);
    UpdateLayerDisplay();
    if (exclusive) ShowSingleLayer();
}

void LayersSelector::OnWheelSelectionChange(int index) {
    if (index >= std::ssize(sortedLayers)) return;
    LayersManager::instance->SetSelectedLayers(sortedLayers[index]);
    UpdateLayerDisplay();
}

void LayersSelector::UpdateLayerDisplay() {
    const auto selected = selectedLayer();
    const LayerMarker marker = MarkerOf(selected.get());
    hashTag->setColor(WithAlpha(hashTag->color(), marker == LayerMarker::Hash));
    groupIcon->setColor(WithAlpha(groupIcon->color(), marker == LayerMarker::Group));
    lockedIcon->setColor(WithAlpha(lockedIcon->color(), marker == LayerMarker::Locked));
    sliderLayerText->setText(OrDefaultLayer(selected)->canonicalName());
}

void LayersSelector::ShowAllLayers() {
    if (allLayers) return;
    Log("ShowAllLayers", "Show All Layers");
    allLayers = true;
    UpdateLayerDisplay();
    animator->SetTrigger("All");
    // The look changes at once but the setting follows after the delay; the handle is kept so that
    // ShowSingleLayer can cancel the write.
    storeAllLayers_ =
        CallAfter(showAllLayersDelay, [] { LayersManager::instance->SetAllLayersVisible(true); });
}

void LayersSelector::ShowSingleLayer() {
    if (!allLayers) return;
    Log("ShowSingleLayer", "Show Single Layer");
    // A pending write from ShowAllLayers must be stopped first, or it would turn all layers on
    // again after the switch to one.
    std::exchange(storeAllLayers_, {}).Stop();
    allLayers = false;
    LayersManager::instance->SetAllLayersVisible(false);
    UpdateLayerDisplay();
    animator->SetTrigger("Layer");
    // Narrows a selection of several layers to its last: with A and B stored, B alone is set. An
    // empty selection becomes the default layer.
    LayersManager::instance->SetSelectedLayers(OrDefaultLayer(selectedLayer()));
}

void LayersSelector::ShowWheel() {
    if (std::exchange(wheelOpen, true)) return;
    DetectSwipes(false);
    animator->SetTrigger("Wheel");
}

// The wheel view reports outside presses without checking whether the wheel is open; the exchange
// drops those that come while it is closed, so swipes and the animator are left alone.
void LayersSelector::HideWheel() {
    if (!std::exchange(wheelOpen, false)) return;
    DetectSwipes(true);
    animator->SetTrigger("Layer");
}

void LayersSelector::OnHashClicked() {
    allLayers ? ShowSingleLayer() : ShowWheel();
}

// A frame later, so that the press behind this click does not count as one outside the open wheel.
void LayersSelector::OnSliderLayerTextClick() {
    CallAfter(0, [this] { ShowWheel(); });
}

// A click on another cell has already moved the wheel there and leaves it open; a click on the
// cell that was selected before, with both indices 3, say, closes it.
void LayersSelector::OnWheelCellClicked(int index, int previousIndex) {
    if (index == previousIndex) HideWheel();
}

void LayersSelector::OnMenuButtonClick() {
    LayersManager::instance->ManageLayers();
}

void LayersSelector::Show() {
    if (std::exchange(shown, true)) return;
    animator->SetTrigger("Show");
    container->setActive(true);
}

void LayersSelector::Hide() {
    if (std::exchange(shown, false)) animator->SetTrigger("Hide");
}

void LayersSelector::Log(std::string_view method, std::string_view message) const {
    LogLayers("LayersSelector", method, message);
}

}  // namespace Vantle::Layers
