/*
 * Tests the strip of ad buttons against documents that the fake server adds, changes and removes.
 * The buttons follow the documents, and the strip shows itself while it has some and flashes for
 * new ones. Much of this is delayed: a removed button first hides and goes later, and a flash
 * waits for a burst to end, so the times passed to Run are part of what is tested.
 */
#include "content/ads/ads_controller.h"
#include "content/ads/ads_manager.h"
#include "support/app_test.h"
#include "ui/user_interface_manager.h"
#include "web/vantle_web_view.h"

namespace Vantle::Testing {
namespace {

using testing::ElementsAre;

struct AdsTest : AppTest {
    Ads::AdsController& strip() { return *Ads::AdsController::instance; }
    int Flashes() { return strip().flashAnimator->TimesTriggered("Flash"); }
    void Publish(const std::string& id, const std::string& name) {
        server.Added("ads", id, {{"properties", {{"name", name}}}, {"context", {{"path", "/ads/" + id}}}});
        Run(0.1);
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (auto* button : strip().adsParent->FindAllInChildren<UI::AdButton>()) {
            labels.push_back(button->text->text());
        }
        return labels;
    }
};

TEST_F(AdsTest, ButtonsFollowTheDocumentsNewestFirst) {
    LaunchInTheWorld();
    // GeoJSON puts the longitude before the latitude, here both as strings.
    EXPECT_EQ(JsonText(server.Subscriptions("ads:adsIntersecting").at(0).params),
              R"([{"position":{"type":"Point","coordinates":["13.405","52.52"]}}])");
    Publish("a", "Tea");
    Publish("b", "Cake");
    // Adding a known id again renames its button and leaves it in its place behind the newer one.
    Publish("a", "Coffee");
    // A change to an unknown id makes no button.
    server.Changed("ads", "unknown", {{"properties", {{"name", "Ghost"}}}});
    // Clears both fields of b. Its path is gone, yet the button goes on reading Cake, and the ad
    // stays under its old key whatever _id says.
    server.Changed("ads", "b", {{"_id", "z"}}, {"properties", "context"});
    Run(0.1);
    EXPECT_THAT(Labels(), ElementsAre("Cake", "Coffee"));
    EXPECT_EQ(strip().adsParent->child(0).name(), "Handle");
    EXPECT_FALSE(Ads::AdsManager::instance->ads.at("b")->context.path);

    // Fetched before the removal, because the button outlives its document while it hides.
    const auto leaving = strip().ads.at("b").button;
    server.Removed("ads", "b");
    Run(0.9);
    EXPECT_FALSE(leaving->object().component<Animator>()->GetBool("Show"));
    // One ad is left, so the strip has to stay.
    EXPECT_TRUE(strip().geoVisibilityAnimator->GetBool("Visible"));
    server.Removed("ads", "a");
    Run(1.2);
    EXPECT_THAT(Labels(), ElementsAre());
    EXPECT_FALSE(strip().geoVisibilityAnimator->GetBool("Visible"));
}

TEST_F(AdsTest, TheyFlashOnceForABurstAndNotBeforeTheStripIsShown) {
    LaunchSignedIn({{"tutorialFinished", false}});
    Publish("a", "Tea");
    Run(1.5);
    // The flash is held back until the strip is visible, not lost: it comes after the wait below.
    EXPECT_EQ(Flashes(), 0);
    ASSERT_TRUE(RunUntil([&] { return strip().adsAnimator->GetBool("Visible"); }));
    Run(1.1);
    EXPECT_EQ(Flashes(), 1);

    Publish("b", "Cake");
    Run(0.5);
    Publish("c", "Pie");
    // Two ads half a second apart and a repeated Show add a single flash, from 1 to 2.
    strip().Show();
    Run(3);
    EXPECT_EQ(Flashes(), 2);
}

TEST_F(AdsTest, AButtonOpensItsAdsPage) {
    LaunchInTheWorld();
    Publish("a", "Tea");
    Click("Ads/Strip/Drawer/Handle");
    EXPECT_TRUE(strip().drawerAnimator->GetBool("Open"));
    Click("Ads/Strip/Drawer/Tea");
    Run(1);
    EXPECT_EQ(UI::VantleWebView::instance->path, "/ads/a");
    EXPECT_FALSE(strip().adsAnimator->GetBool("Visible"));
}

}  // namespace
}  // namespace Vantle::Testing
