/*
 * Checks how parts of the interface adapt to the platform, the user's role, the edition, the safe
 * area and the resolution, and how a running text moves. Small scripts are put on fresh objects in
 * the scene, while the rest is tested in the launched app. Platform facts and server answers are
 * set before the start or restart that should pick them up.
 */
#include "support/app_test.h"
#include "ui/display/optimizations.h"
#include "ui/display/requirements.h"
#include "ui/display/safe_area.h"
#include "ui/display/scroll_text.h"

namespace Vantle::Testing {
namespace {

using namespace UI;
using DisplayTest = AppTest;

TEST_F(DisplayTest, AnObjectStaysOnlyOnItsPlatform) {
    using enum RuntimePlatform;
    using enum RequirePlatform::ShowInEditor;
    // Each row gives the running platform, `inverse`, the editor setting and whether the object
    // stays. On a phone the editor setting has no effect: Android stays despite Never, and
    // `inverse` swaps the outcome. In an editor Always and Never decide alone, while IfMatch falls
    // back to the comparison, so an inverted Android object stays on MacEditor.
    const std::tuple<RuntimePlatform, bool, RequirePlatform::ShowInEditor, bool> cases[] = {
        {Android, false, Never, true},    {Android, true, Always, false},
        {IPhone, true, IfMatch, true},    {IPhone, false, Always, false},
        {MacEditor, false, Always, true}, {MacEditor, true, Never, false},
        {MacEditor, true, IfMatch, true}, {WindowsEditor, false, IfMatch, false},
    };
    scene->Begin();
    for (const auto& [running, inverse, inEditor, stays] : cases) {
        platform.device.facts.platform = running;
        auto& script = scene->root().CreateChild("Android").Add<RequirePlatform>();
        script.inverse = inverse;
        script.showInEditor = inEditor;
        // Gives the new script a frame to act before its object is checked.
        Step();
        EXPECT_EQ(script.object().active(), stays) << static_cast<int>(running) << inverse;
    }
}

TEST_F(DisplayTest, ButtonsFollowTheRoleAndTheEdition) {
    const auto feedback = "Hud/SafeArea/Navbar/Buttons/MainEdition/Feedback";
    const auto debugToggle = "Developer/Administrators/DebugToggle";
    LaunchSignedIn();
    Run(2);
    Click(feedback);
    EXPECT_EQ(platform.device.openedUrls.size(), 1u);
    EXPECT_FALSE(Shown(debugToggle));

    // Another client name hides the feedback button, which belongs to the main edition, and the
    // admin role makes the debug toggle usable.
    config.Set("network.client", "tarrowmere");
    server.Answer("users:getOwnRoles", {"tester", "admin"});
    Restart();
    AwaitStartup();
    Run(2);
    EXPECT_FALSE(Shown(feedback));
    // The first click opens both overlays and the second closes them.
    for (const bool shown : {true, false}) {
        Click(debugToggle);
        EXPECT_EQ(Shown("Developer/Overlay/Canvas"), shown);
        EXPECT_EQ(Shown("Developer/Overlay/ObjectInfoCanvas"), shown);
    }
}

TEST_F(DisplayTest, APanelFitsTheSafeAreaWhateverTheResolution) {
    platform.screen.pixels = {1000, 2400};
    platform.screen.rendered = {500, 1200};
    platform.screen.safe = Area{100, 60, 800, 2280};
    Launch();
    auto& shrink = Get<ShrinkToSafeArea>("Hud/SafeArea");
    // Switches the script off and on so that it recalculates with the current settings. In
    // between, the panel must be back to the full screen, which shows that no earlier result leaks
    // into the next.
    const auto anchors = [&] {
        shrink.setEnabled(false);
        EXPECT_EQ(glm::vec4(shrink.panel->anchorMin(), shrink.panel->anchorMax()), glm::vec4(0, 0, 1, 1));
        shrink.setEnabled(true);
        return glm::vec4(shrink.panel->anchorMin(), shrink.panel->anchorMax());
    };
    // Fractions of the full 1000x2400 pixels, not of the rendered half: left 100/1000, bottom
    // 60/2400, right (100+800)/1000 and top (60+2280)/2400.
    EXPECT_EQ(anchors(), glm::vec4(0.1f, 0.025f, 0.9f, 0.975f));
    shrink.considerX = false;
    EXPECT_EQ(anchors(), glm::vec4(0, 0.025f, 1, 0.975f));
    shrink.absoluteValue = {0, 600};
    // The absolute value replaces the measured insets: 600 of 2400 pixels come off the top,
    // leaving 0.75, and the bottom returns to 0.
    EXPECT_EQ(anchors(), glm::vec4(0, 0, 1, 0.75f));
    shrink.absoluteValue = {0, 2500};
    // An inset of 2500 exceeds the height of 2400, so it is ignored instead of turning the panel
    // inside out.
    EXPECT_EQ(anchors(), glm::vec4(0, 0, 1, 1));

    platform.device.facts.platform = RuntimePlatform::Other;
    Restart();
    EXPECT_FALSE(scene->Get("Hud/SafeArea").component<ShrinkToSafeArea>());
    EXPECT_EQ(Get<RectWidget>("Hud/SafeArea").anchorMax(), Vec2(1));
}

TEST_F(DisplayTest, TheResolutionIsScaledButNeverToNothing) {
    Launch();
    platform.screen.rendered = {391, 845};
    Optimizations::instance->SetResolution(0.5f);
    Run(1.1);
    // Half of 391x845 with fractions dropped is 195x422; the log names the height first.
    EXPECT_EQ(Logged("Vantle -> new resolution 422x195"), 1);
    for (int press = 0; press < 20; ++press) Optimizations::instance->SetResolution(0.5f);
    // Seven more halvings take 195x422 to 1x3. The next would make the width 0, so the remaining
    // presses must change nothing.
    EXPECT_EQ(platform.screen.resolution(), PixelSize(1, 3));
}

TEST_F(DisplayTest, ARunningTextWaitsToBeMeasuredAndWrapsAround) {
    auto& script = scene->root().CreateChild("Ticker").Add<ScrollText>();
    script.text = script.object().CreateChild("Label").Add<TextWidget>("News");
    script.canScroll = true;
    const SceneObject& label = script.text->object();
    scene->Begin();
    Run(1);
    // No preferred width has been set yet, so the text must stay put although scrolling is
    // allowed.
    EXPECT_EQ(label.localPosition().x, 0);

    script.text->preferredWidth = 150;
    Run(1);
    // About 50 units in one second; the tolerance allows for the frames around the start.
    EXPECT_NEAR(label.localPosition().x, -50, 5);
    // The copy sits one text width along, ready to follow when the first text has moved out.
    EXPECT_EQ(script.cloneText->object().localPosition().x, 150);
    EXPECT_EQ(script.cloneText->text(), "News");
}

}  // namespace
}  // namespace Vantle::Testing
