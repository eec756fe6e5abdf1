/*
 * Holds the user's choice of layers and keeps the list of nearby ones current. Location events and
 * changes to the own user renew the subscription, and the local collection then feeds
 * layersNearby. Each change of the selection is written to the stored settings and passes through
 * AnnounceSelection, whose event this class also hears to set the spectator mode. Favourites go
 * out as network calls, while managing and joining happen on web pages. When a spot moves to other
 * layers, the selection can follow it.
 */
#include "content/layers/layers_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/settings_manager.h"
#include "content/layers/layers_log.h"
#include "content/layers/layers_selector.h"
#include "content/spots/spot_tracker.h"
#include "location/gps_location_tracker.h"
#include "location/location_utils.h"
#include "net/network_connection_manager.h"
#include "platform/text.h"
#include "ui/user_interface_manager.h"
#include "users/user_manager.h"
#include "web/vantle_web_view.h"

namespace Vantle::Layers {
namespace {

using Locations::GpsLocationTracker;
using Networking::NetworkConnectionManager;
using Users::UserManager;

constexpr auto PUBLICATION = "layers:layersNearby";

// Gives a reference to the live settings, so writing through it takes effect at once but lasts
// only if Save follows.
App::VantleSettingsState& Stored() {
    return App::SettingsManager::instance->settings.state;
}

void ShowLayersPage(std::string path) {
    UI::VantleWebView::instance->Show(
        std::move(path), /*replace=*/true, /*toolbar=*/false, /*fullscreen=*/false,
        /*transparent=*/true, /*frosted=*/true, UI::VantleWebViewTransition::None);
}

}  // namespace

void LayersManager::WhenStarted() {
    FollowNearbyCollection();
    GpsLocationTracker::instance->OnBeyondRetrievalDistance.Add(
        *this, [this](const LocationReading& current, const LocationReading&) {
            // Until this is set there is no accepted position to subscribe with, so changes of the
            // user do not renew the subscription.
            firstLocationReceived = true;
            Subscribe(current);
        });
    UserManager::instance->OnOwnUserChanged.Add(
        *this, [this](const Json& fields, const Json&) { OnOwnUserChanged(fields); });
    UserManager::instance->OnLoggedOut.Add(*this, [this](const auto&) { OnLoggedOut(); });
    // Listening to its own event keeps the spectator mode right whichever method changed the
    // selection.
    OnSelectedLayersChanged.Add(*this, [this](const LayerSet&) { OnSelectedLayersChangedFired(); });
}

void LayersManager::FollowNearbyCollection() {
    const auto collection =
        NetworkConnectionManager::instance->localDB->GetCollection<Networking::JsonObjectCollection>(
            "layers-nearby");
    collection->OnAdded.Add(*this, [this](const std::string& id, const Json& fields) {
        layersNearby.Add(id, fields);
        OnLayersNearbyChanged.Raise(layersNearby);
    });
    collection->OnChanged.Add(*this, [this](const std::string& id, const Json& fields, const Json&) {
        layersNearby.Update(id, fields);
        OnLayersNearbyChanged.Raise(layersNearby);
    });
    collection->OnRemoved.Add(*this, [this](const std::string& id) {
        layersNearby.Remove(id);
        OnLayersNearbyChanged.Raise(layersNearby);
    });
}

void LayersManager::Subscribe(const LocationReading& position) {
    auto& network = *NetworkConnectionManager::instance;
    const Json parameter{{"client", network.clientName()},
                         {"position", Locations::LocationUtils::JSONFromLocation(position)}};
    Log("Subscribe",
        fmt::format("{} {},{}", PUBLICATION, NumberText(position.longitude), NumberText(position.latitude)));
    subscription = network.Subscribe(PUBLICATION, {parameter});
}

void LayersManager::OnOwnUserChanged(const Json& fields) {
    if (fields.is_null()) return;
    if (detailedLogging) Log("OnOwnUserChanged", "fields: " + JsonText(fields));
    // The subscription is renewed only for a new username or new layers; other fields leave it as
    // it is.
    if (firstLocationReceived && (Has(fields, "username") || Has(fields, "layers"))) {
        Subscribe(GpsLocationTracker::instance->lastAcceptedLocation);
    }
}

void LayersManager::OnLoggedOut() {
    Log("OnLoggedOut", fmt::format("Unsubscribing from {}", PUBLICATION));
    // The handle is emptied in the same step, so a second logout finds nothing to unsubscribe.
    if (subscription) NetworkConnectionManager::instance->Unsubscribe(std::exchange(subscription, nullptr));
}

LayerSet LayersManager::activeLayers() const {
    // An empty set can thus mean that every layer is visible, so callers must not read it as
    // nothing to show.
    if (Stored().allLayersVisible) return {};
    LayerSet active = Stored().selectedLayers;
    // Added to a copy: the user's groups count as active without entering the stored selection.
    if (groupsAlwaysVisible) active.Add(UserManager::instance->user()->layers.groups());
    return active;
}

bool LayersManager::SelectedLayerAllowsSpotDrops() const {
    const LayerSet& selected = Stored().selectedLayers;
    // Only the first selected layer decides, and an empty selection allows drops.
    return selected.empty() ||
           selected.elements().front()->AllowsSpotDrops(UserManager::instance->user()->userId);
}

void LayersManager::SetSelectedLayers(std::shared_ptr<Layer> layer) {
    SetSelectedLayers(LayerSet(layer));
}

void LayersManager::SetSelectedLayers(const LayerSet& layers) {
    Log("SetSelectedLayers", layers.ToString());
    Stored().selectedLayers = layers;
    AnnounceSelection();
}

void LayersManager::AddSelectedLayer(std::shared_ptr<Layer> layer) {
    AddSelectedLayers(LayerSet(layer));
}

void LayersManager::AddSelectedLayers(const LayerSet& layers) {
    LayerSet& selected = Stored().selectedLayers;
    const auto isSelected = [&](const std::string& id) { return selected.Contains(id); };
    // An empty selection stays empty, and layers that are all selected already cause no save and
    // no event. Adding B and C to A and B gives A, B and C; adding B alone does nothing.
    if (selected.empty() || std::ranges::all_of(layers.ids(), isSelected)) return;
    selected.Add(layers);
    AnnounceSelection();
}

void LayersManager::SetAllLayersVisible(bool visible) {
    Log("SetAllLayersVisible", BoolText(visible));
    // Setting the value it already has is logged but neither saved nor announced.
    if (std::exchange(Stored().allLayersVisible, visible) != visible) AnnounceSelection();
}

void LayersManager::AnnounceSelection() {
    // Saved before the event, so the choice is already handed over for storage when listeners
    // react to it.
    App::SettingsManager::instance->Save();
    OnSelectedLayersChanged.Raise(Stored().selectedLayers);
}

void LayersManager::OnSelectedLayersChangedFired() {
    if (const auto& shell = UI::UserInterfaceManager::instance) {
        // Spectator mode needs both a restricted view and a first layer that refuses the user's
        // drops. Making all layers visible therefore ends it whatever is selected.
        shell->SetSpectatorMode(!Stored().allLayersVisible && !SelectedLayerAllowsSpotDrops());
    }
}

void LayersManager::ToggleFavorite(const std::shared_ptr<Layer>& layer) {
    if (!layer) return;
    layer->isFavorite() ? RemoveFavoriteLayer(layer) : AddFavoriteLayer(layer);
}

// Only sends the request; the layer object is not changed here, and neither is it in the
// counterpart below.
void LayersManager::AddFavoriteLayer(const std::shared_ptr<Layer>& layer) {
    const Json parameter{{"layerReference", layer->ToReference("favorite")->json()}};
    NetworkConnectionManager::instance->Call("users:addLayer", {parameter});
}

void LayersManager::RemoveFavoriteLayer(const std::shared_ptr<Layer>& layer) {
    const Json parameter{{"layerId", layer->_id}};
    NetworkConnectionManager::instance->Call("users:removeLayer", {parameter});
}

void LayersManager::ManageLayers() {
    // The page stays shut unless the dialog is enabled, the user is logged in and the onboarding
    // is finished.
    if (!layersDialogEnabled || !UserManager::instance->loggedIn || !Stored().onboardingFinished) return;
    ShowLayersPage("/layers/manage?" + activeLayers().AsUrlParameters("active"));
}

void LayersManager::JoinLayer(const std::string& token) {
    Log("JoinLayer");
    ShowLayersPage("/layers/join?token=" + EscapeUriComponent(token));
}

void LayersManager::ConfirmLayerJoin(const std::string& layerId) {
    LayersSelector::instance->ShowLayer(layerId, /*exclusive=*/true);
}

void LayersManager::ChangeSpotLayers(const std::string& spotId, const LayerSet& layerSet) {
    Log("ChangeSpotLayers", Join(layerSet.ids(), ", "));
    const auto current = LayersSelector::instance->selectedLayer();
    // The view need not follow the spot if no layer is selected, no new layers are given or the
    // selected one is still among them.
    if (!current || layerSet.empty() || layerSet.Contains(current->_id)) return;

    auto& spotChanged = SpotTracker::instance->OnChanged;
    // The listener must know its own id to remove itself, but Add returns that id only after the
    // lambda is made. The shared cell is captured empty and filled afterwards.
    const auto listener = std::make_shared<ListenerId>();
    *listener = spotChanged.Add(*this, [=, this, &spotChanged](Spot& spot, const Json& fields, const Json&) {
        // Changes to other spots, or to other fields of this one, leave the listener waiting.
        if (spot.id != spotId || !Has(fields, "layers")) return;
        // Removed at the first match, so later layer changes of the same spot do not move the view
        // again.
        spotChanged.Remove(*listener);
        ShowMovedSpot(layerSet);
    });

    // Ahead of the server's change, which would otherwise take the spot out of the subscription.
    const auto first = layerSet.elements().front();
    // With groups always visible, a first layer that is not public is left out of the selection,
    // as activeLayers adds the user's groups by itself.
    if (!groupsAlwaysVisible || first->isPublic()) AddSelectedLayer(first);
}

void LayersManager::ShowMovedSpot(const LayerSet& layerSet) {
    layersNearby.Add(layerSet);
    // One group among the new layers is enough to leave the selection alone when groups are always
    // visible.
    if (groupsAlwaysVisible && std::ranges::any_of(layerSet, &Layer::isGroup)) return;
    const auto first = layerSet.elements().front();
    // Replaces the whole selection, including the layer that ChangeSpotLayers may have added, so
    // only the spot's first new layer remains selected.
    SetSelectedLayers(first);
    LayersSelector::instance->ShowLayer(first, /*exclusive=*/false);
}

void LayersManager::Log(std::string_view method, std::string_view message) const {
    LogLayers("LayersManager", method, message);
}

}  // namespace Vantle::Layers
