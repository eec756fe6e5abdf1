/*
 * Ties each ad to the button that shows it. The button keeps an entry of its own, from which a
 * click tells the controller which ad to open.
 */
#pragma once

#include <memory>

#include "content/ads/ad.h"
#include "engine/animator.h"
#include "engine/widgets.h"

namespace Vantle::UI {
// Declared ahead because AdEntry holds a handle to the button, and the button in turn holds an
// AdEntry.
class AdButton;
}

namespace Vantle::Ads {

struct AdEntry {
    std::shared_ptr<Ad> ad;
    Handle<UI::AdButton> button;
};

}  // namespace Vantle::Ads

namespace Vantle::UI {

class AdButton : public Component {
public:
    void OnClick();
    void Spawn() { animator_->SetBool("Show", true); }
    void Vanish();

    Handle<TextWidget> text;
    Ads::AdEntry adEntry;

private:
    void WhenWoken() override;
    void WhenStarted() override;

    Handle<Animator> animator_;
    bool vanished_ = false;
};

// The handle that opens and closes the strip's drawer.
class AdDrawer : public Component {
public:
    void OnClick();
};

}  // namespace Vantle::UI
