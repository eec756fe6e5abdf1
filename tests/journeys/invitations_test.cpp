#include "desktop_platform.h"
#include "desktop_support/journey.h"

namespace Vantle::Testing {
namespace {

using ::testing::HasSubstr;

class InvitationJourney : public Journey {
protected:
    Json Account() {
        const Json state = server.State();
        for (const Json& user : state.at("users")) {
            if (user.at("username") == USER_NAME) return user;
        }
        throw std::runtime_error("The server does not know the user");
    }
};

TEST_F(InvitationJourney, ALinkThatLaunchesTheAppJoinsAGroupAndALaterOneMakesAFriend) {
    LaunchSignedIn({"--verbose", "--open", "vantle://joinlayer?token=j0inNow"});
    AwaitPage("layers-join");
    Screenshot("invitation-group");
    ClickInPage("#join");
    ClickInPage("#show-layer");
    AwaitPageClosed();
    EXPECT_THAT(JsonText(Account().at("layers")), HasSubstr("group-explorers"));

    const auto friendsBefore = Account().at("friends").size();
    app->platform().device.OnLinkActivated.Raise("vantle://befriend?token=fr1endMe");
    AwaitPage("befriend");
    ClickInPage("#befriend");
    AwaitInPage("document.querySelector('#open-chat')");
    EXPECT_EQ(Account().at("friends").size(), friendsBefore + 1);

    EXPECT_EQ(Logged("j0inNow") + Logged("fr1endMe"), 0);
}

TEST_F(InvitationJourney, ALinkWaitsForAServerThatIsAwayAndAWrongTokenShowsAnError) {
    StoreSession();
    server.Control("refuse");
    Launch({"--verbose", "--permissions=grant", "--open", "vantle://joinlayer?token=expired"});
    Await("the link to wait", [&] { return Logged("waiting for login to finish") > 0; });
    server.Control("accept");
    AwaitPage("error");
    Screenshot("invitation-wrong-token");
    ClickInPage("#close");
    AwaitPageClosed();
}

TEST_F(InvitationJourney, TheDeviceRegistersForPushAndATappedNotificationOpensItsPage) {
    LaunchSignedIn({"--platform=ios"});
    Await("the push token", [&] { return !Account().at("pushTokens").empty(); });
    EXPECT_EQ(JsonText(Account().at("pushTokens")), R"([{"type":"apn","app":"app.vantle"}])");

    app->platform().push.OnClicked.Raise({"News", {{"_id", "unknown"}}});
    AwaitPage("notifications");
    Await("the badge", [&] { return window().title().startsWith("Vantle ("); });
}

}  // namespace
}  // namespace Vantle::Testing
