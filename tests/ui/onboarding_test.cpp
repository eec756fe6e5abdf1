/*
 * Leads a new user from the welcome through the permission dialogs into the AR view, with the
 * platform's answers set by the test, and then checks the modal box on its own. Begin registers a
 * user and stops at the first dialog that applies, Answer presses a button and gives the next
 * dialog time to appear, and Finished looks into the stored settings. Permissions, configuration
 * and prepared server answers are set before the step that uses them. Several tests count the
 * calls of application:checkVersion: one call means that the end of the onboarding ran once,
 * however many clicks or late answers came in.
 */
#include "app/application_manager.h"
#include "location/location_service_proxy.h"
#include "ui/dialogs/modal.h"
#include "users/session_test.h"

namespace Vantle::Testing {
namespace {

using testing::ElementsAre;

class Onboarding : public SessionTest {
protected:
    // Signed in, at the first dialog that has something to ask.
    void Begin(std::set<std::string> granted = {}) {
        platform.permissions.granted = std::move(granted);
        LaunchSignedOut();
        users().Register("ana", "a@b", "hunter22");
        ASSERT_TRUE(AwaitSignIn());
    }
    // With location and camera already granted their dialogs are passed over, so the microphone is
    // the first question.
    void BeginAtMicrophone() { Begin({FINE_LOCATION_PERMISSION, CAMERA_PERMISSION}); }
    // The 1.2 s let the next dialog come up. Tests that look at the moments right after a press
    // use Click and their own waits instead.
    void Answer(const std::string& button) {
        Click("Dialogs/" + button);
        Run(1.2);
    }
    // The preference has to be set before the microphone is answered, because that answer decides
    // whether background location is asked next or the onboarding ends.
    void ReachBackgroundLocation() {
        BeginAtMicrophone();
        App::ApplicationManager::instance->preferVantleRadar = true;
        Answer("Microphone/Confirm");
    }
    // Reads the stored file and not the settings in memory, so it turns true only when the end of
    // the onboarding has been saved.
    bool Finished() const { return StoredJson("settings.json")["state"]["onboardingFinished"]; }
};

TEST_F(Onboarding, TheWelcomeSaysWhenAProviderFailsOrNeverAnswers) {
    const std::string error = "Dialogs/Onboarding/Error";
    platform.appleSignIn.isSupported = true;
    LaunchSignedOut();
    EXPECT_FALSE(Shown(error)) << "The user did not ask for the quick sign-in";

    Click("Dialogs/Onboarding/Apple");
    Run(0.1);
    // The first attempt fails through an answer of the provider. The second, below, gets no answer
    // at all and has to run into networkTimeout, hence a different message; pressing the button
    // again clears the old one at once.
    platform.appleSignIn.fail({1000, "Not available"});
    ASSERT_TRUE(RunUntil([&] { return Shown(error); }));
    EXPECT_EQ(Get<TextWidget>(error).text(), platform.texts.Get({"dialogs.providerError"}));

    Click("Dialogs/Onboarding/Apple");
    EXPECT_FALSE(Shown(error));
    Run(users().networkTimeout + 1);
    EXPECT_TRUE(Shown(error));
    EXPECT_EQ(Get<TextWidget>(error).text(), platform.texts.Get({"dialogs.serverUnreachable"}));
}

// Location and camera are each refused once and then granted: a refusal shows the error and keeps
// the dialog open. The microphone is different, as its refusal still ends the onboarding.
TEST_F(Onboarding, AsksForEachPermissionAndInsistsOnLocationAndCamera) {
    Begin();
    EXPECT_FALSE(Shown("Dialogs/Location/Skip"));
    for (const std::string name : {"Location", "Camera"}) {
        platform.permissions.userAgrees = false;
        Answer(name + "/Confirm");
        EXPECT_TRUE(Shown("Dialogs/" + name + "/Error"));
        EXPECT_EQ(Get<TextWidget>("Dialogs/" + name + "/Error").text(), "This permission is required.");
        // Checked in both rounds: neither the missing location nor the missing camera lets the AR
        // view start.
        EXPECT_FALSE(Shown("AR"));
        platform.permissions.userAgrees = true;
        Answer(name + "/Confirm");
    }
    EXPECT_TRUE(Shown("AR"));
    EXPECT_FALSE(Finished());

    platform.permissions.userAgrees = false;
    Click("Dialogs/Microphone/Confirm");
    ASSERT_TRUE(RunUntil([&] { return Finished(); }));
    // The last dialog outlives the saved end of the onboarding by about two seconds: still there
    // after 1.9 s, gone after 2.1 s.
    Run(1.9);
    EXPECT_EQ(ShownDialog(), "microphonePermissions");
    Run(0.2);
    EXPECT_EQ(ShownDialog(), "");
    EXPECT_EQ(Logged("Total Startup Time"), 1);
}

TEST_F(Onboarding, ARestartHalfwayAsksOnlyForWhatIsMissing) {
    Begin();
    Answer("Location/Confirm");
    Restart();
    EXPECT_EQ(ShownDialog(), "cameraPermissions");
    EXPECT_FALSE(Shown("Dialogs/Location"));
}

TEST_F(Onboarding, AnIPhoneMaySkipTheLocation) {
    // Set before the launch. On the default device of these tests the location dialog offers no
    // Skip, as the permission test above checks.
    platform.device.facts.platform = RuntimePlatform::IPhone;
    Begin();
    Answer("Location/Skip");
    EXPECT_EQ(ShownDialog(), "cameraPermissions");
}

TEST_F(Onboarding, GrantedBackgroundLocationSwitchesTheNotificationsOn) {
    ReachBackgroundLocation();
    Answer("BackgroundLocation/Confirm");
    ASSERT_TRUE(RunUntil([&] { return Finished(); }));
    EXPECT_TRUE(settings().state.spotsNearbyNotificationsEnabled);
    // Leaves time for a second version check to turn up before the calls are counted.
    Run(5);
    EXPECT_EQ(server.Calls("application:checkVersion").size(), 1);
}

TEST_F(Onboarding, RefusedBackgroundLocationSwitchesSpotsNearbyOff) {
    ReachBackgroundLocation();
    // Switched on first, so that the false at the end can only come from the refusal.
    settings().state.spotsNearbyNotificationsEnabled = true;
    platform.permissions.userAgrees = false;
    Answer("BackgroundLocation/Confirm");
    ASSERT_TRUE(RunUntil([&] { return Finished(); }));
    EXPECT_FALSE(settings().state.spotsNearbyNotificationsEnabled);
}

TEST_F(Onboarding, SkippingTheNotificationsTwiceCountsOnce) {
    BeginAtMicrophone();
    UI::DialogManager::instance->ShowDialog("notificationPermissions");
    // The first Skip already ends the onboarding, but the dialog stays up for a while. The second
    // lands on it 1.2 s later and must not run the ending again.
    Answer("Notifications/Skip");
    Answer("Notifications/Skip");
    EXPECT_FALSE(settings().state.backgroundNotificationsEnabled);
    EXPECT_EQ(server.Calls("application:checkVersion").size(), 1);
}

// Dialogs whose big button asks the background service, which on an iPhone never answers.
struct WaitingDialog {
    // `name` is the object's name under "Dialogs/" and also names the test case, while `type` is
    // the identifier that ShowDialog takes and ShownDialog returns.
    std::string name;
    std::string type;
    std::string lateAnswer;  // what the service would call if it answered after all

    // GoogleTest finds this function through the argument's type and prints the short name in its
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const WaitingDialog& dialog, std::ostream* out) { *out << dialog.name; }
};

// Onboarding is a plain fixture, so the parameter has to come in through WithParamInterface.
class SkippingAWaitingDialog : public Onboarding, public testing::WithParamInterface<WaitingDialog> {};

// Confirm leaves the dialog waiting with nothing finished. The first Skip ends the onboarding and
// switches the nearby spots off; a second Skip and a late grant from the service must then change
// nothing and cause no second version check.
TEST_P(SkippingAWaitingDialog, GoesOnOnceWhateverComesAfter) {
    const WaitingDialog& dialog = GetParam();
    config.Set("location.backgroundService", "ios");
    config.Set("application.preferVantleRadar", true);
    BeginAtMicrophone();
    // The background location dialog follows the microphone by itself, thanks to the radar
    // preference above. The notification dialog is opened directly.
    if (dialog.type == "backgroundLocationPermissions") {
        Answer("Microphone/Confirm");
    } else {
        UI::DialogManager::instance->ShowDialog(dialog.type);
    }
    ASSERT_EQ(ShownDialog(), dialog.type);
    settings().state.spotsNearbyNotificationsEnabled = true;
    Answer(dialog.name + "/Confirm");
    Run(5);
    EXPECT_EQ(ShownDialog(), dialog.type);
    EXPECT_FALSE(Finished());

    // Click and a short wait replace Answer here, because the second Skip has to hit the dialog
    // while it is still on the screen.
    Click("Dialogs/" + dialog.name + "/Skip");
    Run(0.5);
    EXPECT_TRUE(Finished());
    EXPECT_FALSE(settings().state.spotsNearbyNotificationsEnabled);
    ASSERT_EQ(ShownDialog(), dialog.type) << "It stays while the AR view starts behind it";
    Click("Dialogs/" + dialog.name + "/Skip");
    // The call has to get through to the service's method, otherwise the checks after it would
    // pass without a late answer having been tried.
    ASSERT_TRUE(LocationServiceProxy::instance->CallByName(dialog.lateAnswer, "authorized"));
    Run(5);
    EXPECT_EQ(ShownDialog(), "");
    EXPECT_FALSE(settings().state.spotsNearbyNotificationsEnabled);
    EXPECT_EQ(server.Calls("application:checkVersion").size(), 1);
}

// The last argument names each case after its dialog. GoogleTest accepts letters, digits and
// underscores there and needs the names to differ.
INSTANTIATE_TEST_SUITE_P(Onboarding, SkippingAWaitingDialog,
                         testing::Values(WaitingDialog{"BackgroundLocation", "backgroundLocationPermissions",
                                                       "OnNativeLocationAuthorizationGranted"},
                                         WaitingDialog{"Notifications", "notificationPermissions",
                                                       "OnNativeNotificationAuthorizationGranted"}),
                         [](const auto& info) { return info.param.name; });

// Even with the permission granted beforehand the dialog still appears, but the onboarding is
// finished without a press. A Skip during that time must not count as a refusal, so the setting
// stays on.
TEST_F(Onboarding, AGrantedBackgroundLocationPassesOnAndIgnoresASkipMeanwhile) {
    Begin({FINE_LOCATION_PERMISSION, CAMERA_PERMISSION, BACKGROUND_LOCATION_PERMISSION});
    App::ApplicationManager::instance->preferVantleRadar = true;
    settings().state.spotsNearbyNotificationsEnabled = true;
    Answer("Microphone/Confirm");
    EXPECT_TRUE(Finished());
    ASSERT_EQ(ShownDialog(), "backgroundLocationPermissions");
    Click("Dialogs/BackgroundLocation/Skip");
    Run(5);
    EXPECT_TRUE(settings().state.spotsNearbyNotificationsEnabled);
    EXPECT_EQ(server.Calls("application:checkVersion").size(), 1);
}

TEST_F(Onboarding, AUserWithoutANameStaysOnThePageUntilTheNameArrives) {
    server.ownUser.erase("username");
    BeginAtMicrophone();
    Answer("Microphone/Confirm");
    // A change of the user that brings no name must not let the page go.
    server.Changed("users", FakeServer::USER_ID, {{"language", "en"}});
    Run(2);
    EXPECT_EQ(ShownDialog(), "checkUsername");
    EXPECT_TRUE(platform.browser.shown);
    EXPECT_FALSE(Finished());

    server.Changed("users", FakeServer::USER_ID, {{"username", "ana"}});
    // Another change after the name has arrived. It must not end the onboarding a second time,
    // which the single version check shows.
    server.Changed("users", FakeServer::USER_ID, {{"language", "de"}});
    Run(3);
    EXPECT_EQ(ShownDialog(), "");
    EXPECT_FALSE(platform.browser.shown);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(server.Calls("application:checkVersion").size(), 1);
}

TEST_F(Onboarding, TheRefusalOfTheVersionOutlastsTheLastDialog) {
    // The wording gets a placeholder so that the text proves where the number comes from:
    // minVersion "9.1" turns "Get {0}." into "Get 9.1.".
    platform.texts.wordings["dialogs.updateAppVersionAndroid"] = "Get {0}.";
    server.Answer("application:checkVersion", {{"minVersion", "9.1"}, {"passed", false}});
    BeginAtMicrophone();
    Answer("Microphone/Confirm");
    Run(5);
    // An unknown dialog type is logged and leaves the present dialog standing.
    UI::DialogManager::instance->ShowDialog("nonsense");
    EXPECT_EQ(Logged("Dialog nonsense not found"), 1);
    EXPECT_EQ(ShownDialog(), "incompatibleVersion");
    EXPECT_EQ(Get<TextWidget>("Dialogs/IncompatibleVersion/Text").text(), "Get 9.1.");
}

using ModalBox = AppTest;

// "First" replaces "Old" before a button is pressed, so the action of "Old" is dropped. Pressing
// Right runs an action that opens "Second", and the box must not hide after it as it would after
// an ordinary answer. Left has an empty action and just closes, which leaves "first" as the sole
// entry.
TEST_F(ModalBox, RunsTheLatestActionsAndStaysForAFollowUpQuestion) {
    Launch();
    UI::Modal& modal = *UI::Modal::instance;
    std::vector<std::string> actions;
    modal.Show({"Old", "", "No", "Yes", {}, [&] { actions.push_back("old"); }});
    modal.Show({"First", "", "No", "Yes", {}, [&] {
                    modal.Show({"Second", "Sure?", "No", "Yes", {}, [&] { actions.push_back("second"); }});
                    // Pushed after the inner Show on purpose of order: the running action goes on
                    // using what it captured although the box has already been given new actions.
                    actions.push_back("first");
                }});
    Click("Modal/Right");
    EXPECT_EQ(modal.animator->state(), "Show");
    EXPECT_EQ(modal.message->text(), "Sure?\n");
    Click("Modal/Left");
    EXPECT_EQ(modal.animator->state(), "Hide");
    EXPECT_THAT(actions, ElementsAre("first"));
}

}  // namespace
}  // namespace Vantle::Testing
