#pragma once

#include "content/layers/layers_wheel_context.h"
#include "engine/animator.h"
#include "engine/scroll/scroll_view.h"
#include "engine/widgets.h"

namespace Vantle::Layers {

class LayersWheelCell : public ScrollCell<std::shared_ptr<Layer>, LayersWheelContext> {
public:
    Handle<Animator> animator;
    Handle<TextWidget> message, hashTag;
    Handle<ImageWidget> groupIcon, lockedIcon, activeIndicator, favoriteInactive, favoriteActive;
    Handle<ButtonWidget> contentButton, favoriteButton;
    Color activeColor = WHITE, inactiveColor = WHITE;  // of a layer that is, or is not, nearby

    float currentPosition = 0;
    std::shared_ptr<Layer> layer;

private:
    void WhenStarted() override;
    void WhenEnabled() override { UpdatePosition(currentPosition); }
    void UpdateContent(const std::shared_ptr<Layer>& item) override;
    void UpdatePosition(float position) override;
};

}  // namespace Vantle::Layers

// Answers as soon as the button of its object goes down, and keeps that press to itself.
class LayersFavoriteClick : public Vantle::Component {
public:
    Vantle::Event<> OnClick;

private:
    void WhenWoken() override;
};
