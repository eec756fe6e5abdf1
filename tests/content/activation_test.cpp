/*
 * Tests the two ways to open an item in the world, by tapping it and by walking up to it. Taps are
 * aimed by projecting a place in the world onto the screen, and a listener on OnShowEditor
 * collects the ids of the opened items. A tap first plays the item's animation and opens it
 * afterwards, so time has to pass before the list is read.
 */
#include "ar/camera_manager.h"
#include "content/activation/activate_vantle_on_enter.h"
#include "content/activation/activate_vantle_on_tap.h"
#include "content/placeables/vantle_animations.h"
#include "support/spots_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "web/vantle_web_view.h"

namespace Vantle::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ActivationTest : public SpotsFixture {
protected:
    void Watch(ActivateVantle& activator) {
        activator.OnShowEditor.Add(*this, [this](PlaceableObject& item) { opened.push_back(item.id); });
    }
    static Vec2 PixelOf(float east, float north) {
        // The active camera does the projection, so the app must be launched, and the pixel is
        // valid for the present pose.
        return UI::CameraManager::instance->activeCamera->WorldToScreenPoint({east, EYE_HEIGHT, north});
    }
    void Tap(float east, float north, bool overInterface = false) {
        scene->input().ReportPointer(true, PixelOf(east, north), overInterface);
        scene->input().ReportPointer(false, PixelOf(east, north), overInterface);
        Run(0.1);
    }

    std::vector<std::string> opened;
};

TEST_F(ActivationTest, ATapOpensTheNearestItemAfterItsAnimation) {
    LaunchInTheWorld();
    Watch(*ActivateVantleOnTap::instance);
    Publish("far", SpotDocument(0, 20));
    const Spot& near = Publish("near", SpotDocument(0, 10));
    // Off centre but still on the item, while 1.1 to the side misses it in the next test.
    scene->input().ReportTouch({.position = PixelOf(0.9f, 10)});
    scene->input().ReportTouch({.phase = TouchPhase::Ended});
    Run(0.1);
    EXPECT_EQ(near.animations()->animator->state(), "Select");
    EXPECT_THAT(opened, IsEmpty());
    Run(1);
    EXPECT_THAT(opened, ElementsAre("near"));
    EXPECT_TRUE(UI::VantleWebView::instance->open);

    Tap(0, 10);
    Run(1);
    EXPECT_THAT(opened, ElementsAre("near")) << "the page is in the way";
}

TEST_F(ActivationTest, TapsThatOpenNothing) {
    LaunchInTheWorld();
    Watch(*ActivateVantleOnTap::instance);
    Publish("s", SpotDocument(0, 10));
    Tap(1.1f, 10);
    Tap(0, 10, true);

    ActivateVantleOnTap::instance->interactable = false;
    Tap(0, 10);
    ActivateVantleOnTap::instance->interactable = true;

    // Stands halfway to the item on the layer that taps look for, and so catches the tap.
    SceneObject& wall = scene->root().CreateChild("Wall");
    wall.layer = "Clickable";
    wall.setPosition({0, EYE_HEIGHT, 5});
    wall.Add<Collider>();
    Tap(0, 10);
    wall.setActive(false);

    UI::DialogManager::instance->ShowLoginDialog();
    Tap(0, 10);
    Run(1);
    UI::DialogManager::instance->HideDialog();
    Run(1);

    // This tap does start the animation. A count of one proves that the earlier taps did not even
    // get that far.
    Tap(0, 10);
    EXPECT_EQ(Find("s")->animations()->animator->TimesTriggered("Select"), 1);
    // The item disappears between the tap and the end of its animation, so there is nothing left
    // to open.
    server.Removed("spots", "s");
    Run(1);
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(ActivationTest, WalkingIntoAnItemOpensItWhereThatIsSwitchedOn) {
    config.Set("camera.tapVantles", false);
    config.Set("camera.enterVantles", true);
    LaunchInTheWorld();
    EXPECT_FALSE(ActivateVantleOnTap::instance);
    Watch(*ActivateVantleOnEnter::instance);
    Publish("first", SpotDocument(0, 10));
    Publish("second", SpotDocument(5, 10));
    WalkTo(0, 8);
    // Two metres away is too far, one metre is close enough.
    EXPECT_THAT(opened, IsEmpty());
    WalkTo(0, 9);
    // The second item is approached just as closely, but the first is already open.
    WalkTo(5, 9);
    EXPECT_THAT(opened, ElementsAre("first"));
}

}  // namespace
}  // namespace Vantle::Testing
