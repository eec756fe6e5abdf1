#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/ads/ad_button.h"
#include "engine/animator.h"
#include "engine/scene_object.h"

namespace Vantle::Ads {

// The strip with one button for every ad that applies where the user stands.
class AdsController : public Component {
public:
    static inline Handle<AdsController> instance;
    static constexpr float flashAdsDelay = 1;  // seconds

    void Add(const std::shared_ptr<Ad>& ad);
    void Show();
    void Hide();
    void ToggleDrawer();
    void OnAdButtonClick(const AdEntry& entry);

    Prototype buttonPrototype;  // with an AdButton at its root
    Handle<SceneObject> adsParent;
    Handle<Animator> adsAnimator, geoVisibilityAnimator, drawerAnimator, flashAnimator;

    std::map<std::string, AdEntry> ads;
    bool open = false;
    bool firstShow = true;

private:
    void WhenWoken() override { instance = this; }
    void WhenStarted() override;

    void Change(const std::shared_ptr<Ad>& ad, const Json& fields, const Json& cleared);
    void Remove(const std::shared_ptr<Ad>& ad);
    void ScheduleFlash();

    RoutineHandle flash_;
};

}  // namespace Vantle::Ads
