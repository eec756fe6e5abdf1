#include "content/layers/layers_button.h"

#include "content/layers/layers_manager.h"
#include "ui/swipe/swipe_detector.h"

namespace Vantle::UI {

void LayersButton::WhenStarted() {
    if (SwipeDetector::instance) SwipeDetector::instance->OnSwipeLeft.Add(*this, &LayersButton::OnClick);
}

void LayersButton::OnClick() {
    Layers::LayersManager::instance->ManageLayers();
}

}  // namespace Vantle::UI
