#include "content/ads/ad_button.h"

#include "content/ads/ads_controller.h"

namespace Vantle::UI {

void AdButton::WhenWoken() {
    animator_ = object().component<Animator>();
}

void AdButton::WhenStarted() {
    // An ad can come and go within one frame.
    if (!vanished_) Spawn();
}

void AdButton::Vanish() {
    vanished_ = true;
    animator_->SetBool("Show", false);
}

void AdButton::OnClick() {
    Ads::AdsController::instance->OnAdButtonClick(adEntry);
}

void AdDrawer::OnClick() {
    Ads::AdsController::instance->ToggleDrawer();
}

}  // namespace Vantle::UI
