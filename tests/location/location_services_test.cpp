/*
 * Checks how background location work is started, authorized and stopped, once against a recorded
 * Android activity and once against the stub that queries the server over HTTP. Stored session
 * settings and configuration decide what runs, so they are set before the launch or restart that
 * reads them.
 */
#include "location/location_service_manager.h"
#include "location/location_service_proxy.h"
#include "support/spots_fixture.h"
#include "users/user_manager.h"

namespace Vantle::Testing {
namespace {

using Locations::Service::LocationServiceManager;
using testing::ElementsAre;
using LocationServicesTest = SpotsFixture;

const Json NEARBY_ON = {{"spotsNearbyNotificationsEnabled", true}};

// The first launch lacks the setting and makes no native call. After the restart, the explicit
// start comes on top of the app's own startup, yet one start and one stop are all that is
// recorded.
TEST_F(LocationServicesTest, TheNativeServiceRunsOnlyWhenWantedAndStopsWithTheApp) {
    const auto& calls = platform.androidActivity.calls;
    LaunchSignedIn();
    EXPECT_TRUE(calls.empty());

    StoreSession(NEARBY_ON);
    Restart();
    AwaitStartup();
    LocationServiceManager::instance->StartLocationServices(Users::UserManager::instance->user());
    EXPECT_EQ(platform.location.starts, 1);
    scene->NotifyQuit();

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "startLocationService");
    // Compared in order and by type, down to the empty list of strings at the end.
    const std::vector<AndroidActivity::Argument> expected{BASE_URL, "vantle", FakeServer::USER_ID,
                                                          FakeServer::API_TOKEN, std::vector<std::string>()};
    EXPECT_EQ(calls[0].arguments, expected);
    EXPECT_EQ(calls[1].method, "stopLocationService");
}

TEST_F(LocationServicesTest, TheBackgroundPermissionIsAnsweredThroughTheProxy) {
    LaunchSignedIn();
    std::vector<std::string> answers;
    LocationServiceProxy& proxy = *LocationServiceProxy::instance;
    proxy.OnLocationGranted.Add(*this, [&](const auto& status) { answers.push_back("yes " + status); });
    proxy.OnLocationDenied.Add(*this, [&](const auto& status) { answers.push_back("no " + status); });

    LocationServiceManager::instance->RequestLocationAuthorization();
    EXPECT_THAT(answers, ElementsAre("yes granted"));

    // Without this the permission would still count as granted and the user's refusal would never
    // be asked for.
    platform.permissions.granted.erase(BACKGROUND_LOCATION_PERMISSION);
    platform.permissions.userAgrees = false;
    LocationServiceManager::instance->RequestLocationAuthorization();
    Run(1.1);
    // Native code reaches the proxy by method name. A name it does not offer returns false and
    // adds no answer.
    EXPECT_TRUE(proxy.CallByName("OnNativeLocationAuthorizationGranted", "native"));
    EXPECT_FALSE(proxy.CallByName("DestroyComponent", ""));
    EXPECT_THAT(answers, ElementsAre("yes granted", "no denied", "yes native"));
}

TEST_F(LocationServicesTest, TheStubAsksTheServerAfterEachRetrievalMoveWithoutLoggingTheToken) {
    config.Set("location.backgroundService", "stub");
    LaunchInTheWorld(NEARBY_ON);
    const auto requests = platform.http.To("/api/spotsNearby");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(
        requests[0]->request.url,
        "http://server.test/api/spotsNearby?client=vantle&user=user1&token=apiSecret&lat=52.52&lon=13.405");
    // The request is logged, but the token that its URL carries must not appear in the log.
    EXPECT_EQ(Logged("SendServerRequest"), 1);
    EXPECT_EQ(Logged(FakeServer::API_TOKEN), 0);

    LocationServiceManager::instance->StopBackgroundLocationService();
    // 60 m is beyond the 50 m retrieval distance, so only the stop explains why no second request
    // follows.
    WalkTo(60, 0);
    EXPECT_EQ(platform.http.To("/api/spotsNearby").size(), 1u);
}

}  // namespace
}  // namespace Vantle::Testing
