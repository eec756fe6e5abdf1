#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/json.h"
#include "platform/placement/location.h"
#include "records/layer_set.h"

namespace Ostrel::DDP {
struct Subscription;
}

namespace Vantle::Layers {

// The layers near the user, the user's selection and favourites, and the pages about layers.
class LayersManager : public Component {
public:
    static inline Handle<LayersManager> instance;

    // The layers whose content is shown. Empty in all-layers mode, which means no filter.
    LayerSet activeLayers() const;
    bool SelectedLayerAllowsSpotDrops() const;

    void SetSelectedLayers(std::shared_ptr<Layer> layer);
    void SetSelectedLayers(const LayerSet& layers);
    // These leave an empty selection empty.
    void AddSelectedLayer(std::shared_ptr<Layer> layer);
    void AddSelectedLayers(const LayerSet& layers);
    void SetAllLayersVisible(bool visible);

    // The favourites change only once the server has updated the user's document.
    void ToggleFavorite(const std::shared_ptr<Layer>& layer);
    void AddFavoriteLayer(const std::shared_ptr<Layer>& layer);
    void RemoveFavoriteLayer(const std::shared_ptr<Layer>& layer);

    void ManageLayers();
    void JoinLayer(const std::string& token);
    void ConfirmLayerJoin(const std::string& layerId);
    // Follows a spot that its page moved to other layers, so that it stays in view.
    void ChangeSpotLayers(const std::string& spotId, const LayerSet& layerSet);

    bool layersDialogEnabled = true;
    bool groupsAlwaysVisible = true;
    bool allFavoritesInWheel = false;
    bool allGroupsInWheel = false;
    bool detailedLogging = false;  // also for the selector and the wheel

    LayerSet layersNearby;
    std::shared_ptr<Ostrel::DDP::Subscription> subscription;
    bool firstLocationReceived = false;

    Event<const LayerSet&> OnLayersNearbyChanged;
    Event<const LayerSet&> OnSelectedLayersChanged;

private:
    void WhenWoken() override { instance = this; }
    void WhenStarted() override;

    void FollowNearbyCollection();
    void Subscribe(const LocationReading& position);
    void OnOwnUserChanged(const Json& fields);
    void OnLoggedOut();
    void AnnounceSelection();
    void OnSelectedLayersChangedFired();
    void ShowMovedSpot(const LayerSet& layerSet);
    void Log(std::string_view method, std::string_view message = {}) const;
};

}  // namespace Vantle::Layers
