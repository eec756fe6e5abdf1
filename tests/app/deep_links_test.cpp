/*
 * Follows links activated on the device to the page they lead to. Open raises the link as the
 * platform would, Run lets app time pass, and TakeInvitations collects the scripts with a token
 * that reached the browser. A link is held until the user is signed in and start-up is over, and a
 * newer link replaces one that still waits.
 */
#include "app/application_manager.h"
#include "app/deep_link_manager.h"
#include "support/app_test.h"

namespace Vantle::App {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class DeepLinksTest : public Testing::AppTest {
protected:
    void Open(const std::string& url) { platform.device.OnLinkActivated.Raise(url); }
    // Those that the pages were routed to since the last call.
    std::vector<std::string> TakeInvitations() {
        const auto scripts = platform.browser.ScriptsWith("?token=");
        // Drops all scripts, not just the matching ones, so the next call sees only new ones.
        platform.browser.scripts.clear();
        return scripts;
    }
};

TEST_F(DeepLinksTest, TheHostDecidesAndTheTokenStaysOutOfTheLog) {
    config.Set("verbose", true);
    LaunchSignedIn();
    // Case, user, port and path do not matter beside the host, and the token stays encoded as it
    // came. Nothing opens without a token, with the token behind the #, with a known name only in
    // the path, or without a scheme.
    const std::pair<std::string, std::string> cases[] = {
        {"vantle://joinlayer?token=hush1", "/layers/join?token=hush1"},
        {"https://me@JoinLayer:8/any/path?x=1&token=hush%262#part", "/layers/join?token=hush%262"},
        {"vantle://befriend/?token=hush3", "/users/befriend?token=hush3"},
        {"vantle://joinlayer", ""},
        {"vantle://joinlayer#?token=hush4", ""},
        {"vantle://other/joinlayer?token=hush5", ""},
        {"//joinlayer?token=hush6", ""},
    };
    for (const auto& [url, route] : cases) {
        SCOPED_TRACE(url);
        Open(url);
        Run(4);
        if (route.empty()) {
            EXPECT_THAT(TakeInvitations(), IsEmpty());
        } else {
            // The & behind the route shows that the token ends there and has not taken the
            // fragment along.
            EXPECT_THAT(TakeInvitations(), ElementsAre(HasSubstr(route + "&")));
        }
        // The link is forgotten whether it was opened or turned down, so it cannot open later.
        EXPECT_FALSE(DeepLinkManager::instance->deeplinkUrl);
    }
    EXPECT_EQ(Logged("hush"), 0);
}

TEST_F(DeepLinksTest, OfTwoLinksInQuickSuccessionOnlyTheSecondOpens) {
    LaunchSignedIn();
    Open("vantle://joinlayer?token=first");
    Run(1.5);
    Open("vantle://befriend?token=second");
    // Text that is no link must not displace the one that waits.
    Open("no address");
    EXPECT_THAT(TakeInvitations(), IsEmpty());
    Run(10);
    EXPECT_THAT(TakeInvitations(), ElementsAre(HasSubstr("token=second")));
}

TEST_F(DeepLinksTest, ALinkWaitsForTheSignInAlsoWhenTheLinkToTheServerIsDown) {
    platform.device.facts.launchUrl = "vantle://joinlayer?token=launch";
    StoreSession();
    Launch();
    // The first round waits with the link the app was launched with. The second uses the link
    // opened at the end of the first, just after the connection was dropped.
    for (const std::string token : {"launch", "later"}) {
        server.accepting = false;
        Run(10);
        EXPECT_THAT(TakeInvitations(), IsEmpty());
        server.accepting = true;
        Run(10);
        EXPECT_THAT(TakeInvitations(), ElementsAre(HasSubstr("token=" + token)));
        server.Drop();
        Open("vantle://joinlayer?token=later");
    }
}

TEST_F(DeepLinksTest, DuringTheOnboardingALinkWaitsForTheEndOfStartUp) {
    platform.device.facts.launchUrl = "vantle://befriend?token=launch";
    StoreSession({{"onboardingFinished", false}});
    Launch();
    // Ten seconds are enough for a link in the other tests, so here it is the onboarding that
    // holds it back until RunApp.
    Run(10);
    EXPECT_THAT(TakeInvitations(), IsEmpty());
    ApplicationManager::instance->RunApp();
    Run(5);
    EXPECT_THAT(TakeInvitations(), ElementsAre(HasSubstr("token=launch")));
}

}  // namespace
}  // namespace Vantle::App
