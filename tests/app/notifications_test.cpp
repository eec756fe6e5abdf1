/*
 * Checks push registration, the badge, tapped notifications and the switches for groups of
 * notifications. The tests call the manager or raise events on the fake platform, then read the
 * outcome from the stored settings, the calls the server received and the calls to the Android
 * activity. Enabling a group also turns on the general switch, while disabling a group leaves that
 * one on.
 */
#include "app/application_manager.h"
#include "app/notification_manager.h"
#include "support/app_test.h"

namespace Vantle::App {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

const Json ALL_OFF = {{"backgroundNotificationsEnabled", false}};

class NotificationsTest : public Testing::AppTest {
protected:
    static NotificationManager& manager() { return *NotificationManager::instance; }
    // As stored: all notifications, the server's, those about spots nearby.
    std::vector<bool> Switches() const {
        const Json state = StoredJson("settings.json").at("state");
        return {state.at("backgroundNotificationsEnabled"), state.at("serverPushNotificationsEnabled"),
                state.at("spotsNearbyNotificationsEnabled")};
    }
    long ActivityCalls(const std::string& method) const {
        return std::ranges::count(platform.androidActivity.calls, method,
                                  [](const auto& call) { return call.method; });
    }
};

TEST_F(NotificationsTest, TheRegistrationIdGoesToTheServerAndNeverIntoTheLog) {
    config.Set("verbose", true);
    // The refusal makes the app log an error for each call, a place where the token could slip
    // into the log.
    server.Refuse("notifications:addPushToken", 400, "Too long");
    LaunchSignedIn();
    platform.push.OnRegistered.Raise("APNS", "pushSecret");
    platform.push.OnRegistered.Raise("FCM", "pushSecret");
    Run(1);
    const auto calls = server.Calls("notifications:addPushToken");
    ASSERT_THAT(calls, SizeIs(2));
    // APNS is sent as apn and FCM as fcm. The refusal of the first call does not keep the second
    // from being sent.
    EXPECT_EQ(JsonText(calls[0].params), R"([{"type":"apn","token":"pushSecret","app":"test.vantle"}])");
    EXPECT_EQ(calls[1].first().at("type"), "fcm");
    EXPECT_EQ(Logged("Error sending Registration ID: Too long"), 2);
    EXPECT_EQ(Logged("pushSecret"), 0);
}

TEST_F(NotificationsTest, TheBadgeFollowsTheActiveCountWhilePushIsOn) {
    LaunchSignedIn(ALL_OFF);
    manager().setActiveCount(5);
    manager().setUnreadCount(2);
    // With all notifications off, the counts are taken in but push is not even initialized.
    EXPECT_EQ(platform.push.initializations, 0);
    EXPECT_EQ(platform.push.badge, std::nullopt);

    manager().EnableNotifications("serverPushNotifications");
    EXPECT_EQ(Switches(), (std::vector{true, true, false}));
    // Enabling shows the unread count of 2, not the active count of 5 set before it. From then on
    // a new active count goes straight to the badge.
    EXPECT_EQ(platform.push.badge, 2);
    manager().setActiveCount(6);
    EXPECT_EQ(platform.push.badge, 6);

    manager().DisableNotifications("serverPushNotifications");
    manager().setActiveCount(7);
    Run(1);
    EXPECT_EQ(Switches(), (std::vector{true, false, false}));
    // The 7 no longer reaches the badge, which keeps its last number and is not cleared.
    EXPECT_EQ(platform.push.badge, 6);
    // A single group is no matter for the mute state on the server. Only switching all of them
    // sends it.
    EXPECT_THAT(server.Calls("notifications:setMuteState"), IsEmpty());
}

TEST_F(NotificationsTest, ATappedNotificationOpensItsPageIfItNamesOne) {
    LaunchSignedIn();
    // Without an _id there is no page to name, so the tap must leave the browser hidden.
    platform.push.OnClicked.Raise({"Hello", {{"kind", "chat"}}});
    Run(2);
    EXPECT_FALSE(platform.browser.shown);
    platform.push.OnClicked.Raise({"Hello", {{"kind", "chat"}, {"_id", "n42"}}});
    Run(2);
    EXPECT_TRUE(platform.browser.shown);
    EXPECT_THAT(platform.browser.ScriptsWith("show=n42"), SizeIs(1));
}

TEST_F(NotificationsTest, SpotsNearbyWaitForTheBackgroundPermissionOnAndroid) {
    config.Set("verbose", true);
    LaunchSignedIn(ALL_OFF);
    // Taken away so that enabling has to ask for it. A refusal in the first round must leave the
    // general switch off too, and only the second round logs the grant and starts the service.
    platform.permissions.granted.erase(BACKGROUND_LOCATION_PERMISSION);
    for (const bool agrees : {false, true}) {
        platform.permissions.userAgrees = agrees;
        manager().EnableNotifications("spotsNearby");
        Run(2);
        EXPECT_EQ(Switches(), (std::vector{agrees, false, agrees}));
    }
    EXPECT_EQ(Logged("OnSpotsNearByNotificationGranted"), 1);
    EXPECT_EQ(ActivityCalls("startLocationService"), 1);

    manager().DisableNotifications("spotsNearby");
    EXPECT_EQ(Switches(), (std::vector{true, false, false}));
    EXPECT_EQ(ActivityCalls("stopLocationService"), 1);
}

TEST_F(NotificationsTest, OnAnIPhoneBothGroupsGoByTheNotificationPermission) {
    // Set before the launch, so the app starts as on an iPhone.
    platform.device.facts.platform = RuntimePlatform::IPhone;
    LaunchSignedIn(ALL_OFF);
    manager().EnableNotifications("spotsNearby");
    Run(2);
    EXPECT_EQ(Switches(), (std::vector{true, false, true}));

    manager().DisableNotifications("spotsNearby");
    manager().EnableNotifications("serverPushNotifications");
    Run(2);
    EXPECT_EQ(Switches(), (std::vector{true, true, false}));
    // Neither group goes through the permission requests that Android needs for spots nearby.
    EXPECT_THAT(platform.permissions.requests, IsEmpty());
}

TEST_F(NotificationsTest, SwitchingAllTellsTheServerAndReachesSpotsOnlyWithTheRadar) {
    LaunchSignedIn({{"spotsNearbyNotificationsEnabled", true}});
    manager().SetAllUserNotifications(false);
    // The spots switch stays on because the radar is not preferred. Once it is, the same call
    // turns that off as well.
    EXPECT_EQ(Switches(), (std::vector{false, false, true}));
    ApplicationManager::instance->preferVantleRadar = true;
    manager().SetAllUserNotifications(false);
    EXPECT_EQ(Switches(), (std::vector{false, false, false}));
    Run(1);
    // The flag is turned round on its way: false for notifications is sent as muted true.
    EXPECT_EQ(JsonText(server.Calls("notifications:setMuteState").at(0).params), R"([{"muted":true}])");
}

}  // namespace
}  // namespace Vantle::App
