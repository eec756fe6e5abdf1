/*
 * Builds the interface manager with its splash screen, and the "Hud" object with the top bar, the
 * spectator indicator, a button, the item title and a status text. BuildShell makes the hud and
 * hands it to the builders, which attach their parts and store references to them in the scripts.
 * Two steps reach outside this section: the splash title depends on the network manager's client,
 * and the bar looks up the radar's button by path. Those objects have to be in the scene first.
 */
#include "content/beams/beam_button.h"
#include "net/network_connection_manager.h"
#include "scene/sections.h"
#include "scene/wiring.h"
#include "ui/display/requirements.h"
#include "ui/display/safe_area.h"
#include "ui/hud/item_title.h"
#include "ui/hud/navbar.h"
#include "ui/hud/notifications_counter.h"
#include "ui/hud/page_buttons.h"
#include "ui/hud/spectator_mode_toggle.h"
#include "ui/hud/splash_screen.h"
#include "ui/hud/status_display.h"
#include "ui/hud/vantle_button.h"
#include "ui/user_interface_manager.h"
#include "web/web_view_scripts.h"

namespace Vantle::Sections {
namespace {

using namespace UI;

void BuildInterfaceManager(Scene& scene, SceneConfig& config) {
    auto& manager = AddChild<UserInterfaceManager>(scene.root(), "Interface");
    manager._debug = config.verbose();
    config.Apply("shell.hideRadarOnOverlay", manager.hideRadarOnOverlay);
    config.Apply("shell.showTutorialDelay", manager.showTutorialDelay);
    config.Apply("shell.debugTutorial", manager.debugTutorial);

    auto& splash = AddHidden(scene.root(), "Splash").Add<SplashScreen>();
    splash.canvas = splash.object().CreateChild("Canvas");
    // Read once during the build, so a later change of client does not alter the title.
    const bool mainEdition = scene.root().FindInChildren<Networking::NetworkConnectionManager>()->client ==
                             App::ClientName::Vantle;
    AddChild<TextWidget>(*splash.canvas, "Title", mainEdition ? "Vantle" : "Tarrowmere");
    manager.splash = splash;
}

void BuildNavbarButtons(Navbar& navbar, SceneConfig& config) {
    SceneObject& buttons = navbar.object().CreateChild("Buttons");
    navbar.buttons = buttons;
    AddScriptButton(buttons, "Feed", &FeedButton::OnClick);
    SceneObject& notifications =
        AddScriptButton(buttons, "Notifications", &NotificationsButton::OnClick).object();
    AddScriptButton(buttons, "Chats", &ChatsButton::OnClick);
    AddScriptButton(buttons, "AddSpot", &WebViewToggle::OnClick);
    AddScriptButton(buttons, "Beam", &BeamButton::OnClick);
    AddScriptButton(buttons, "Profile", &UserProfileButton::OnClick);

    // The condition has an object of its own between the buttons and Feedback, so it does not
    // touch the other buttons.
    auto& mainEdition = AddChild<RequireClient>(buttons, "MainEdition");
    mainEdition.client = App::ClientName::Vantle;
    // The button is created as an argument of Apply, so it exists with or without the setting,
    // which only replaces its url.
    config.Apply("shell.feedbackUrl",
                 AddScriptButton(mainEdition.object(), "Feedback", &FeedbackButton::OnClick).url);

    // On the bar itself, so that it counts while the buttons are off.
    auto& counter = navbar.object().Add<NotificationsCounter>();
    counter.counter = AddHidden(notifications, "Badge");
    counter.counterNumber = counter.counter->Add<TextWidget>();
}

void BuildNavbar(SceneObject& hud, SceneConfig& config) {
    // Only the top bar goes under this panel. The other parts hang on the hud directly, so fitting
    // the panel to the safe area leaves them where they are.
    SceneObject& panel = AddChild<RectWidget>(hud, "SafeArea").object();
    auto& shrink = panel.Add<ShrinkToSafeArea>();
    shrink.detailedLogging = config.verbose();
    shrink.debugName = "the top bar";
    if (config.verbose()) panel.Add<SnapToSafeArea>();

    // AddChild returns the Animator, and going through its object puts the Navbar script beside it
    // on the same object.
    auto& navbar = AddChild<Animator>(panel, "Navbar", "Idle").object().Add<Navbar>();
    navbar.status = navbar.object().CreateChild("Status");
    navbar.statusLight = AddChild<ImageWidget>(*navbar.status, "Light");
    navbar.statusText = AddChild<TextWidget>(*navbar.status, "Text");
    navbar.radarButton = hud.scene().Find("Radar/Button");
    navbar.stringConnecting = {"shell.connecting"};
    navbar.stringLoggingIn = {"shell.loggingIn"};
    navbar.stringLoading = {"shell.loading"};
    navbar.stringWait1 = {"shell.wait"};
    navbar.stringReady = {"shell.ready"};
    BuildNavbarButtons(navbar, config);
}

void BuildSpectatorIndicator(SceneObject& hud) {
    auto& toggle = AddChild<Animator>(hud, "Spectator", "HidePopup").object().Add<SpectatorModeToggle>();
    // Both buttons act on the same toggle: the indicator calls TogglePopup, while a click on the
    // popup itself calls HidePopup.
    AddButton(toggle.object(), "Indicator", toggle, &SpectatorModeToggle::TogglePopup);
    AddButton(toggle.object(), "Popup", toggle, &SpectatorModeToggle::HidePopup);
    // Has to follow the two buttons, because it applies to the children present at that moment.
    // The toggle's own object stays active.
    toggle.object().SetChildrenActive(false);
}

}  // namespace

void BuildShell(Scene& scene, SceneConfig& config) {
    BuildInterfaceManager(scene, config);
    SceneObject& hud = scene.root().CreateChild("Hud");
    BuildNavbar(hud, config);
    BuildSpectatorIndicator(hud);
    AddScriptButton(hud, "Drop", &VantleButton::OnClick);

    auto& title = AddChild<ItemTitle>(hud, "ItemTitle");
    title.animator = title.object().Add<Animator>("Idle");
    title.text = AddChild<TextWidget>(title.object(), "Text");

    // Unlike ItemTitle above, StatusDisplay is given no reference to its text here. The two are
    // linked only as parent and child, so the text has to stay below it.
    AddChild<TextWidget>(AddChild<StatusDisplay>(hud, "Status").object(), "Text");
}

}  // namespace Vantle::Sections
