/*
 * Shows a layer in a wheel cell and passes clicks on through the shared context. UpdateContent
 * swaps the layer a cell stands for, so the click handlers, added once at start, read index() and
 * layer at the moment of the click.
 */
#include "content/layers/layers_wheel_cell.h"

#include "content/layers/layer_markers.h"
#include "content/layers/layers_manager.h"

namespace Vantle::Layers {

void LayersWheelCell::WhenStarted() {
    contentButton->OnClick.Add(*this, [this] { context().OnCellClick(index()); });
    favoriteButton->OnClick.Add(*this, [this] { context().OnFavoriteClick(layer); });
}

void LayersWheelCell::UpdateContent(const std::shared_ptr<Layer>& item) {
    layer = item;
    const bool nearby = LayersManager::instance->layersNearby.Contains(layer->_id);
    message->setText(layer->canonicalName());
    message->setColor(nearby ? activeColor : inactiveColor);
    activeIndicator->object().setActive(nearby);

    // The marker that fits the layer gets alpha 0.6 when nearby and 0.3 otherwise, the other two
    // 0. For a nearby layer with the Group marker, groupIcon is at 0.6 while the hash and the lock
    // vanish.
    const auto colorOf = [&, shown = MarkerOf(layer.get())](LayerMarker marker) {
        return WithAlpha(inactiveColor, marker != shown ? 0 : nearby ? 0.6f : 0.3f);
    };
    hashTag->setColor(colorOf(LayerMarker::Hash));
    groupIcon->setColor(colorOf(LayerMarker::Group));
    lockedIcon->setColor(colorOf(LayerMarker::Locked));

    favoriteButton->setEnabled(layer->isPublic());
    favoriteActive->object().setActive(layer->isPublic() && layer->isFavorite());
    favoriteInactive->object().setActive(layer->isPublic() && !layer->isFavorite());
}

// The clip stands still: the cell's look is the frame that its place on the wheel picks.
void LayersWheelCell::UpdatePosition(float position) {
    // Stored even while the animator is inactive, so that WhenEnabled can apply it later.
    currentPosition = position;
    if (animator->activeAndEnabled()) animator->Play("scroll", position);
    animator->setSpeed(0);
}

}  // namespace Vantle::Layers

void LayersFavoriteClick::WhenWoken() {
    object().component<Vantle::ButtonWidget>()->OnPointerDown.Add(*this, [this] { OnClick.Raise(); });
}
