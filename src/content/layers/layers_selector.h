#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator.h"
#include "engine/widgets.h"
#include "records/layer_set.h"

namespace Vantle::Util {
class DebounceDispatcher;
}

namespace Vantle::Layers {

class LayersWheelScrollView;

// The layer control of the top bar: a slider between all layers and one, and the wheel that picks the one.
class LayersSelector : public Component {
public:
    static inline Handle<LayersSelector> instance;

    // The last of the stored selection, if any.
    std::shared_ptr<Layer> selectedLayer() const;

    void SetWheelLayers();
    void OnLayersNearbyChanged(const LayerSet& nearby);
    // With `exclusive` the all-layers look ends too. A layer that the wheel lacks is not scrolled to.
    void ShowLayer(const std::string& layerId, bool exclusive);
    void ShowLayer(std::shared_ptr<Layer> layer, bool exclusive);
    void ShowSingleLayer();
    void ShowAllLayers();
    void ShowWheel();
    void HideWheel();
    void Show();
    void Hide();

    void OnHashClicked();
    void OnSliderLayerTextClick();
    void OnWheelCellClicked(int index, int previousIndex);
    void OnMenuButtonClick();

    Handle<SceneObject> container, slider, wheel;
    Handle<TextWidget> hashTag, sliderLayerText;
    Handle<ImageWidget> groupIcon, lockedIcon;
    Handle<LayersWheelScrollView> wheelScrollView;
    Handle<Animator> animator;
    float showAllLayersDelay = 1;  // seconds

    LayerSet layersNearby;
    std::vector<std::shared_ptr<Layer>> sortedLayers;
    bool shown = true;
    bool allLayers = false;
    bool wheelOpen = false;

private:
    void WhenWoken() override { instance = this; }
    void WhenStarted() override;

    void OnWheelSelectionChange(int index);
    LayerSet CollectWheelLayers() const;
    int IndexOf(const std::string& layerId) const;
    void UpdateLayerDisplay();
    void Log(std::string_view method, std::string_view message = {}) const;

    std::shared_ptr<Util::DebounceDispatcher> debounceDispatcher_;
    RoutineHandle storeAllLayers_;
};

}  // namespace Vantle::Layers
