/*
 * Keeps one button per ad in step with the ads manager, whose added, changed and removed events
 * drive it. The ads map, keyed by ad id, links each record to its button. The strip becomes
 * visible with a new button and hides when the last ad goes, and a delayed flash draws attention
 * to newly added ads.
 */
#include "content/ads/ads_controller.h"

#include "content/ads/ads_manager.h"
#include "ui/user_interface_manager.h"

namespace Vantle::Ads {
namespace {

constexpr float VANISH_SECONDS = 1;

}  // namespace

void AdsController::WhenStarted() {
    AdsManager::instance->OnAdded.Add(*this, &AdsController::Add);
    AdsManager::instance->OnChanged.Add(*this, &AdsController::Change);
    AdsManager::instance->OnRemoved.Add(*this, &AdsController::Remove);
}

void AdsController::Add(const std::shared_ptr<Ad>& ad) {
    // Creates an empty entry for an unknown id, so a missing button marks a new ad. A known id
    // keeps its button and only gets the new record and text.
    AdEntry& entry = ads[ad->id];
    if (!entry.button) {
        SceneObject& clone = adsParent->Instantiate(buttonPrototype);
        // Puts the newest ad second, behind the parent's first child.
        clone.setSiblingIndex(1);
        clone.setName(ad->name);
        entry.button = clone.component<UI::AdButton>();
        geoVisibilityAnimator->SetBool("Visible", true);
        ScheduleFlash();
    }
    entry.ad = ad;
    // The button stores a copy, so this has to follow the assignment of the ad.
    entry.button->adEntry = entry;
    entry.button->text->setText(ad->name);
}

void AdsController::Change(const std::shared_ptr<Ad>& ad, const Json& fields, const Json& cleared) {
    const auto found = ads.find(ad->id);
    if (found == ads.end()) return;
    const AdEntry& entry = found->second;
    // The manager's own record is up to date already.
    if (entry.ad != ad) {
        entry.ad->setJson(fields);
        entry.ad->ClearFields(cleared);
    }
    entry.button->text->setText(entry.ad->name);
}

void AdsController::Remove(const std::shared_ptr<Ad>& ad) {
    // The entry goes at once, though the button stays for another second to animate out. An ad
    // that returns with the same id in that time gets a new button.
    const auto entry = ads.extract(ad->id);
    if (!entry) return;
    const Handle<UI::AdButton> button = entry.mapped().button;
    button->Vanish();
    CallAfter(VANISH_SECONDS, [button] { button->object().Destroy(); });
    if (ads.empty()) geoVisibilityAnimator->SetBool("Visible", false);
}

void AdsController::Show() {
    adsAnimator->SetBool("Visible", true);
    // The flag is cleared before the call, because ScheduleFlash does nothing while it is set. Ads
    // added before the first showing therefore cause no flash of their own.
    if (std::exchange(firstShow, false)) ScheduleFlash();
}

void AdsController::Hide() {
    adsAnimator->SetBool("Visible", false);
}

void AdsController::ScheduleFlash() {
    if (firstShow) return;
    // Restarts the delay, so several ads added in quick succession cause a single flash.
    flash_.Stop();
    flash_ = CallAfter(flashAdsDelay, [this] {
        // All ads may have been removed during the delay.
        if (!ads.empty()) flashAnimator->SetTrigger("Flash");
    });
}

void AdsController::ToggleDrawer() {
    open = !open;
    drawerAnimator->SetBool("Open", open);
}

void AdsController::OnAdButtonClick(const AdEntry& entry) {
    UI::UserInterfaceManager::instance->ShowAd(*entry.ad);
}

}  // namespace Vantle::Ads
