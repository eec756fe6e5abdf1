/*
 * Checks the messages that a web page sends to the app and the events that the app sends back as
 * scripts. A message is parsed into a name and arguments, is accepted only from the server's own
 * origin, and then acts on the view, the settings, sharing, beams or recording. Receive delivers a
 * message and advances one step; effects that need a slide or a delay are read after Settle or
 * Run. The tests look at the fake platform and at the managers' state to see what a message did.
 */
#include "app/notification_manager.h"
#include "capture/recording_controller.h"
#include "content/beams/beam_manager.h"
#include "users/user_manager.h"
#include "web/web_test.h"

namespace Vantle::Testing {
namespace {

using testing::ElementsAre;
using testing::Pair;
using PageBridgeTest = WebTest;

TEST(PageMessage, IsSplitAndDecoded) {
    // %55 is U, which gives openUrl, and the slash after the name is dropped. Splitting comes
    // before decoding, so %26 becomes a plain & inside the value, while + stays as it is. The part
    // without = is left out. The second a contributes only 2, the text before its next =, and is
    // joined to the first as "1,2".
    const auto message =
        UI::PageMessage::Parse("app://open%55rl//?a=1&skipped&b%20=x%26y+z&a=2=3&empty=&q=?");
    EXPECT_EQ(message->scheme, "app");
    EXPECT_EQ(message->name, "openUrl");
    EXPECT_THAT(message->arguments,
                ElementsAre(Pair("a", "1,2"), Pair("b ", "x&y+z"), Pair("empty", ""), Pair("q", "?")));
    EXPECT_FALSE(UI::PageMessage::Parse("app:close"));
}

TEST_F(PageBridgeTest, OnlyTheServersPagesAreHeardAndOnlyInExactCase) {
    LaunchSignedIn();
    for (const char* sender :
         {"http://other.test/", "http://server.test.other.test/", "https://server.test/",
          "http://server.test:81/", "http://server.test@other.test/", "about:blank", ""}) {
        browser.OnMessage.Raise("vantle-bridge://logout", sender);
    }
    Receive("Logout");
    // Gives a wrongly accepted sign-out time to finish before the check that the user is still
    // signed in.
    Run(1);
    EXPECT_TRUE(Users::UserManager::instance->loggedIn);
    Receive("logout");
    Run(1);
    EXPECT_FALSE(Users::UserManager::instance->loggedIn);
    EXPECT_THAT(browser.ScriptsWith("onEvent"),
                testing::Contains("window.vantleBridge ? vantleBridge.onEvent('logout',undefined) : 500;"));
}

TEST_F(PageBridgeTest, ABadMessageIsOneErrorLineAndChangesNothing) {
    LaunchSignedIn();
    // An open fullscreen page makes a message that took effect in spite of its error visible: the
    // first one below would end fullscreen.
    view().ShowFullscreen("/chats");
    Settle();
    // Most of these lack an argument. Others carry a bad value: 2147483648 is one above the
    // largest signed 32-bit integer, %5B decodes to a lone [ that is not complete JSON, and 7 is
    // valid JSON but no list.
    for (const char* message :
         {"switchRoute?fullscreen=false", "openUrl", "receiveBeam?contextType=spot&contextRef=s1",
          "updateNotificationsCount?activeCount=3&unreadCount=x",
          "updateNotificationsCount?activeCount=3&unreadCount=2147483648",
          "updateNotificationsCount?activeCount=3&unreadCount=", "changeSpotLayers?spotId=s1&active=%5B",
          "changeSpotLayers?spotId=s1&active=7", "shareLocationViaApp?subject=a&text=b",
          "enableMediaCaptureMode", "setUploadEntityReference?type=spot&entityId=s1", "confirmLayerJoin",
          "enableNotifications"}) {
        const long errors = Errors();
        Receive(message);
        EXPECT_EQ(Errors(), errors + 1) << message;
    }
    Settle();
    EXPECT_TRUE(view().open && view().fullscreen());
    // Three of the messages had a valid activeCount of 3 beside a bad unreadCount, so a count of 0
    // shows that nothing was applied in part.
    EXPECT_EQ(App::NotificationManager::instance->activeCount(), 0);
    EXPECT_TRUE(platform.shareSheet.texts.empty() && platform.device.openedUrls.empty());
}

TEST_F(PageBridgeTest, PagesChooseRouteAndViewMode) {
    LaunchSignedIn();
    const auto modeAfter = [&](const std::string& message) {
        Receive(message);
        Settle();
        return std::tuple(view().path, view().fullscreen(), view().transparent(), view().frosted());
    };
    // A route without flags is fullscreen, neither transparent nor frosted.
    EXPECT_EQ(modeAfter("switchRoute?path=/a"), std::tuple("/a", true, false, false));
    // Flags are compared in exact case, so "True" counts as false.
    EXPECT_EQ(modeAfter("switchRoute?path=/b&fullscreen=True&transparent=true"),
              std::tuple("/b", false, true, false));
    // setViewMode keeps the flags that it is not given: fullscreen stays false and transparent
    // stays true from the message before.
    EXPECT_EQ(modeAfter("setViewMode?frosted=true"), std::tuple("/b", false, true, true));
    EXPECT_EQ(modeAfter("setViewMode?fullscreen=true&transparent=no"), std::tuple("/b", true, false, true));
    EXPECT_EQ(modeAfter("close"), std::tuple("/", true, true, false));
}

TEST_F(PageBridgeTest, SwitchesReachTheSettingsFile) {
    LaunchSignedIn();
    // Each switch is turned on and then off, so both values have to be written. The album setting
    // is stored as the number 1 or 2 instead of a boolean.
    const std::tuple<const char*, const char*, Json> cases[] = {
        {"enableQuickPhotoShots", "quickPhotoShots", true},
        {"disableQuickPhotoShots", "quickPhotoShots", false},
        {"enableHighDefinitionMode", "highDefinitionMode", true},
        {"disableHighDefinitionMode", "highDefinitionMode", false},
        {"enableSaveToAlbum", "savePhotosToAlbum", 1},
        {"disableSaveToAlbum", "savePhotosToAlbum", 2},
        {"enableNotifications?group=spotsNearby", "spotsNearbyNotificationsEnabled", true},
        {"disableNotifications?group=spotsNearby", "spotsNearbyNotificationsEnabled", false},
    };
    for (const auto& [message, key, value] : cases) {
        Receive(message);
        Settle();
        EXPECT_EQ(StoredJson("settings.json")["state"][key], value) << message;
    }
}

TEST_F(PageBridgeTest, SharingNeedsSubjectAndTextAndATargetNeedsBothItsNames) {
    LaunchSignedIn();
    Receive("shareTextViaApp?subject=S");
    Receive("shareTextViaApp?subject=S&text=T&androidPackage=p");
    Receive("shareTextViaApp?subject=S&text=T&title=H&androidPackage=p&androidClass=c");
    Receive("shareLocationViaApp?subject=S&text=Here%3A%20&path=%2Fmap");
    const std::vector<SharedText>& shared = platform.shareSheet.texts;
    // Four messages give three shares, as the first has no text. The assertion stops the test here
    // because the indexes below would otherwise be out of range.
    ASSERT_EQ(shared.size(), 3u);
    // This is the second message: a package without a class still shares, but without a target.
    EXPECT_FALSE(shared[0].target || shared[0].title);
    EXPECT_EQ(shared[1].title.value() + shared[1].target.value().package + shared[1].target->className,
              "Hpc");
    // The path is completed with the server's address and appended to the decoded text.
    EXPECT_EQ(shared[2].text, "Here: http://server.test/map");
}

TEST_F(PageBridgeTest, EveryBeamMessageClosesThePageButOnlySpotsAreReceived) {
    LaunchInTheWorld();
    std::vector<std::string> received;
    UI::BeamManager::instance->OnBeamReceive.Add(*this,
                                                 [&](const std::string& id) { received.push_back(id); });
    for (const char* message : {"receiveBeam?contextType=user&contextRef=u1&contextName=",
                                "receiveBeam?contextType=spot&contextRef=s1&contextName=", "sendBeam"}) {
        // Checked at the start of each round, so sendBeam has to stay last: it is the message that
        // makes a beam placeable.
        EXPECT_FALSE(UI::BeamManager::instance->beamPlaceable);
        view().ShowFullscreen("/beam/send");
        Settle();
        Receive(message);
        Settle();
        EXPECT_FALSE(view().open) << message;
    }
    EXPECT_THAT(received, ElementsAre("s1"));
    EXPECT_TRUE(UI::BeamManager::instance->beamPlaceable);
}

TEST_F(PageBridgeTest, AnUnknownCaptureModeMeansPhoto) {
    using enum UI::RecordingMode;
    LaunchSignedIn();
    // The first entry spells out std::pair because the bare braces after it give the compiler no
    // type to deduce. The empty name follows video, so Photo cannot be left over from the round
    // before.
    for (const auto& [name, mode] :
         {std::pair("audio", Audio), {"image", Photo}, {"video", Video}, {"", Photo}}) {
        Receive(std::string("enableMediaCaptureMode?mode=") + name);
        EXPECT_EQ(UI::RecordingController::instance->recordingMode, mode) << name;
    }
}

TEST_F(PageBridgeTest, EventsAreEscapedAndAFailedOneIsLoggedAndDropped) {
    LaunchSignedIn();
    view().SendEvent("it's", std::string(R"({"z": "a b", "a": null})"));
    // The quote in the name is escaped. The payload keeps z before a, loses the spaces between its
    // members and has the space inside its string percent-encoded.
    EXPECT_EQ(browser.scripts.back(),
              R"(window.vantleBridge ? vantleBridge.onEvent('it\'s',{"z":"a%20b","a":null}) : 500;)");

    browser.scripts.clear();
    browser.scriptResult = {"0", "500"};
    // Not valid JSON: pasted into the script as it stands, it would close the call early and start
    // another.
    view().SendEvent("broken", std::string("1);steal(2"));
    view().SendEvent("logout");
    Run(5);
    // Two events leave one script, and five seconds bring no further attempt after the answer 500.
    EXPECT_EQ(browser.scripts.size(), 1u);
    EXPECT_EQ(Logged("Error sending message to web view:\nresultCode: 0\npayload.data: 500"), 1);
}

}  // namespace
}  // namespace Vantle::Testing
