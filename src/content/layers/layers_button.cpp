#include "content/layers/layers_button.h"

#include "content/layers/layers_manager.h"
#include "ui/swipe/swipe_detector.h"
#include "web/vantle_web_view.h"

namespace Vantle::UI {

void LayersButton::WhenStarted() {
    if (!SwipeDetector::instance) return;
    SwipeDetector::instance->OnSwipeLeft.Add(*this, [this] {
        // A swipe across an open page belongs to that page.
        if (!VantleWebView::instance->open) OnClick();
    });
}

void LayersButton::OnClick() {
    Layers::LayersManager::instance->ManageLayers();
}

}  // namespace Vantle::UI
