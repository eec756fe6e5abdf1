/*
 * Drives the web view against a fake browser: which address or script it is given, when pages
 * slide in and out, and what happens when a load or a script fails. A route normally reaches the
 * loaded page as a history script, and a full load is the fallback. Slides and retries take time,
 * so the tests advance the clock before they read the result. The browser's lists of scripts and
 * loads keep growing; tests clear them, or call TakeRoutes, to see only what follows.
 */
#include "app/settings_manager.h"
#include "location/gps_location_tracker.h"
#include "web/page_address.h"
#include "web/web_test.h"

namespace Vantle::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Transition = UI::VantleWebViewTransition;
using WebViewTest = WebTest;

const std::string APP = "appClient=vantle&appVersion=1.20&appBuild=2740&appPlatform=qt&appOS=android";

TEST(PageAddress, AnOriginIsWhatABrowserMakesOfTheAddress) {
    // Scheme and host become lower case, and the default port 443 goes while 3000 stays. Text
    // before @ is user information, so the host is what follows it. Browsers read a backslash as a
    // slash, and # also ends the host, so in both of those cases @server.test is no longer part of
    // it. An address without a host of its own gives an empty origin.
    const std::pair<const char*, const char*> cases[] = {
        {"HTTPS://Server.Test:443/a?b", "https://server.test"},
        {"http://server.test:3000?next=http://other.test/", "http://server.test:3000"},
        {"http://server.test@other.test/", "http://other.test"},
        {"http://other.test\\@server.test/", "http://other.test"},
        {"http://other.test#@server.test", "http://other.test"},
        {"blob:http://server.test/1", ""},
        {"about:blank", ""},
        {"http://", ""},
    };
    for (const auto& [address, origin] : cases) EXPECT_EQ(UI::OriginOf(address), origin) << address;
}

TEST_F(WebViewTest, AddressesCarryTheAppsParametersInTheirOrder) {
    Launch();
    EXPECT_THAT(browser.loads, ElementsAre(testing::MatchesRegex(BASE_URL + ("\\?" + APP) +
                                                                 "&tutorial=true&.*&lat=0&lon=0")));
    EXPECT_EQ(browser.agent, "TestBrowser/1 VantleApp (Android)");

    Step();
    App::VantleSettingsState& state = App::SettingsManager::instance->settings.state;
    state.tutorialFinished = true;
    state.allLayersVisible = false;
    // The # has to arrive as %23, or the rest of the address would become a fragment. Each layer
    // is a parameter of its own.
    state.selectedLayers = Layers::LayerSet(std::vector<std::string>{"#general", "group1"});
    const std::string app = APP + "&selectedLayer=%23general&selectedLayer=group1&allLayersVisible=false";
    Locations::GpsLocationTracker::instance->lastAcceptedLocation = {.latitude = 48.1372,
                                                                     .longitude = -11.5756};
    view().SetRoute("/notifications/?show=42", false);
    // The route already has a query, so the app's parameters are joined with & instead of a second
    // question mark. Here the location comes before them, while the start address ends with it.
    const std::string route = "/notifications/?show=42&lat=48.1372&lon=-11.5756&" + app;
    EXPECT_EQ(browser.scripts.back(),
              "window.vantleBridge ? vantleBridge.history.push('" + route + "') : 500");
    EXPECT_EQ(view().currentUrl, BASE_URL + route);

    // Without a route the present one is used again, and path keeps its own query but none of the
    // added parameters.
    view().SetRoute(std::nullopt, true);
    EXPECT_EQ(view().path, "/notifications/?show=42");
}

TEST_F(WebViewTest, ARouteCanNeitherRunAsCodeNorLeaveTheServer) {
    LaunchSignedIn();
    view().SetRoute("/spots/edit/x\\');steal();//\n", true);
    // The route contains a backslash and a quote, and both are escaped. Escaping only the quote
    // would give an escaped backslash followed by a bare quote, which ends the string and lets
    // steal() run. The line break becomes \x0a.
    EXPECT_THAT(browser.scripts.back(), HasSubstr(R"(replace('/spots/edit/x\\\');steal();//\x0a?lat=)"));

    view().ShowFullscreen("/chats");
    Settle();
    TakeRoutes();
    for (const char* route : {"@other.test/", ".other.test/", ":81/", "//other.test", "/\\other.test",
                              "/\t/other.test", "https://other.test", "javascript:steal()"}) {
        const long errors = Errors();
        view().SetRoute(route, true);
        view().ShowFullscreen(route);
        Settle();
        // One error from SetRoute and one from ShowFullscreen.
        EXPECT_EQ(Errors(), errors + 2) << route;
    }
    EXPECT_THAT(TakeRoutes(), IsEmpty());
    EXPECT_EQ(view().path, "/chats");
    EXPECT_EQ(browser.loads.size(), 1u);
}

TEST_F(WebViewTest, ARouteThatThePageCannotTakeIsLoadedInFull) {
    LaunchSignedIn();
    // Two kinds of failure: the script runs but the page has no bridge and answers 500, or the
    // script itself fails with a code other than 0.
    for (const ScriptResult& result : {ScriptResult{"0", "500"}, ScriptResult{"1", "TypeError"}}) {
        browser.scriptResult = result;
        browser.loads.clear();
        view().SetRoute("/feed", true);
        Settle();
        EXPECT_THAT(browser.loads, ElementsAre(view().currentUrl));
    }

    browser.scriptResult = {"0", ""};
    // The script would succeed now, but the page belongs to another server and must not be handed
    // the secret in the route. The route is loaded from the own server instead.
    browser.pageUrl = "http://other.test/";
    browser.loads.clear();
    TakeRoutes();
    view().SetRoute("/auto-login/secret", true);
    Step();
    EXPECT_THAT(TakeRoutes(), IsEmpty());
    EXPECT_THAT(browser.loads, ElementsAre(testing::StartsWith("http://server.test/auto-login/secret?")));
}

TEST_F(WebViewTest, ASecondPageComesAfterTheFirstHasGoneAndEveryHideResetsTheView) {
    LaunchSignedIn();
    TakeRoutes();
    std::vector<std::string> events;
    view().OnShow.Add(*this, [&](const std::string& path) { events.push_back("show " + path); });
    view().OnShown.Add(*this, [&](const std::string& path) { events.push_back("shown " + path); });
    view().OnHide.Add(*this, [&] { events.push_back("hide"); });
    view().OnHidden.Add(*this, [&] { events.push_back("hidden"); });

    view().ShowFullscreen("/chats");
    EXPECT_FALSE(view().open);
    EXPECT_EQ(browser.background, WHITE);
    Settle();
    view().Show("/feed", true, true, false, true, true, static_cast<Transition>(9));
    Settle();
    // The screen is 390 by 844. The frame leaves 8 on each side (390 - 2 * 8 = 374) and runs from
    // 92 down to 660.
    EXPECT_EQ(browser.frame, (Area{8, 92, 374, 568}));
    EXPECT_EQ(browser.lastEdge, SlideEdge::Bottom);
    EXPECT_TRUE(browser.toolbarShown && Shown("Web/FrostedGlass/Overlay"));

    browser.OnCloseRequested.Raise();
    Settle();
    // The second page is announced only after "hidden" of the first, though the app never asked
    // for that hide.
    EXPECT_THAT(events, ElementsAre("show /chats", "shown /chats", "hide", "hidden", "show /feed",
                                    "shown /feed", "hide", "hidden"));
    // Every hide also sends the page to "/", which is why it stands between the two routes.
    EXPECT_THAT(TakeRoutes(), ElementsAre("/chats", "/", "/feed", "/"));
    EXPECT_EQ(browser.frame, (Area{0, 0, 390, 844}));
    EXPECT_EQ(browser.background, Color(0));
    EXPECT_FALSE(view().open || browser.toolbarShown || Shown("Web/FrostedGlass/Overlay"));
}

TEST_F(WebViewTest, OfOverlappingRequestsTheLatestWins) {
    LaunchSignedIn();
    // Every sequence of three, as a page (1) or a hide (0), at gaps that fall inside the slides.
    for (const double gap : {0.0, 0.1, 0.3, 0.5}) {
        for (int sequence = 0; sequence < 8; ++sequence) {
            for (int step = 0; step < 3; ++step) {
                // Bit number step of sequence picks the request. Sequence 5 is binary 101: page0,
                // hide, page2.
                sequence >> step & 1 ? view().ShowFullscreen("/page" + std::to_string(step))
                                     : view().Hide(true);
                // With a gap of 0 all three requests are made before any time passes.
                if (gap > 0) Run(gap);
            }
            Run(2);
            // Bit 2 is the last request, so from 4 upwards the sequence ends with a page, and that
            // page is page2. The view is not reset between sequences, so some begin with a page
            // still open.
            const bool shown = sequence >= 4;
            SCOPED_TRACE(fmt::format("sequence {:03b}, gap {}", sequence, gap));
            EXPECT_EQ(view().open, shown);
            EXPECT_EQ(browser.shown, shown);
            EXPECT_EQ(view().path, shown ? "/page2" : "/");
            EXPECT_EQ(Shown("Placeables/Root"), !shown);
        }
    }
}

TEST_F(WebViewTest, AnAddressThatMatchesAPatternGoesToTheSystemBrowser) {
    LaunchSignedIn();
    std::vector<std::string> loaded;
    view().OnLoaded.Add(*this, [&](const std::string& url) { loaded.push_back(url); });
    Receive("addExternalBrowserPattern?pattern=shop%5C.test");
    Receive("addExternalBrowserPattern?pattern=shop");
    // A lone parenthesis is no valid regular expression: it is logged as the one error and not
    // kept.
    Receive("addExternalBrowserPattern?pattern=(");
    EXPECT_EQ(view().externalBrowserPatterns.size(), 2u);
    EXPECT_EQ(Errors(), 1);

    browser.Visit("https://shop.test/offer");
    Step();
    EXPECT_FALSE(view().ready);
    Step();
    // Both patterns match this address, yet it is opened once. The view itself goes back to its
    // own address, which is what OnLoaded reports.
    EXPECT_THAT(platform.device.openedUrls, ElementsAre("https://shop.test/offer"));
    EXPECT_THAT(loaded, ElementsAre(view().currentUrl));

    // Removal compares the text of the pattern and does not match with it, so shop\.test stays.
    Receive("removeExternalBrowserPattern?pattern=shop");
    EXPECT_THAT(view().externalBrowserPatterns, ElementsAre("shop\\.test"));
}

TEST_F(WebViewTest, AFailedLoadIsTriedAgainUnlessAnotherHasFinished) {
    LaunchSignedIn();
    browser.loads.clear();
    browser.OnPageError.Raise(-102, "Refused");
    Run(1);
    browser.OnPageError.Raise(-102, "Refused");
    // Now 2.9 seconds after the first error, and still nothing is loaded. The five seconds that
    // follow bring one load for the two errors.
    Run(1.9);
    EXPECT_THAT(browser.loads, IsEmpty());
    Run(5);
    EXPECT_THAT(browser.loads, ElementsAre(view().currentUrl));
    EXPECT_TRUE(view().ready);
}

TEST_F(WebViewTest, ARepeatedWebSignInLeavesItsRouteFirstAndNoLineShowsAToken) {
    config.Set("verbose", true);
    browser.acceptsWebSignIn = false;
    StoreSession();
    Launch();
    ASSERT_TRUE(RunUntil([&] { return view().path.starts_with("/auto-login/"); }));
    Receive("autoLoginError");
    Run(1.2);
    // The same route again would be no change for the page, so it is sent to "/" first. The
    // sign-in route follows in the next 0.4 seconds.
    EXPECT_THAT(TakeRoutes(), ElementsAre("/auto-login/webSecret", "/"));
    Run(0.4);
    EXPECT_THAT(TakeRoutes(), ElementsAre("/auto-login/webSecret"));

    Receive("addExternalBrowserPattern?pattern=shop");
    browser.OnPageError.Raise(500, "");
    Run(4);
    Receive("switchRoute?path=%2Flayers%2Fjoin%3Ftoken%3DjoinSecret");
    Settle();
    // These two counts prove that lines about the routes were written, so that finding no "Secret"
    // below means the tokens were left out, not that nothing was logged.
    EXPECT_GT(Logged("/layers/join"), 2);
    EXPECT_GT(Logged("Reloading http://server.test/auto-login/"), 0);
    EXPECT_EQ(Logged("Secret"), 0);
}

TEST_F(WebViewTest, TheEditorOnWindowsShowsPagesInTheSystemBrowser) {
    platform.device.facts.platform = RuntimePlatform::WindowsEditor;
    // No load finishes in the fake browser, so ready cannot depend on one here.
    browser.loadsFinish = false;
    Launch();
    EXPECT_TRUE(view().ready);
    view().ShowFullscreen("/chats");
    EXPECT_TRUE(view().open);
    EXPECT_FALSE(browser.shown);
    EXPECT_THAT(platform.device.openedUrls,
                ElementsAre(testing::MatchesRegex("http://server.test/chats\\?appClient=.*&lat=0&lon=0")));
}

TEST_F(WebViewTest, TheAndroidDebugSwitchCallsTheNativeSideAndSurvivesItsAbsence) {
    config.Set("web.debugAndroid", true);
    Launch();
    EXPECT_EQ(platform.androidActivity.calls.at(0).method,
              "app.vantle.WebViewDebugging.enableWebViewDebugging");
    platform.androidActivity.present = false;
    Restart();
    // The third start is on another platform and must add neither line, so each count stays at 1:
    // success from the first start, failure from the second.
    platform.device.facts.platform = RuntimePlatform::IPhone;
    Restart();
    EXPECT_EQ(Logged("Enabled Chrome debugging"), 1);
    EXPECT_EQ(Logged("Failed to enable Chrome debugging"), 1);
}

}  // namespace
}  // namespace Vantle::Testing
