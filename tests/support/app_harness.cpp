/*
 * Runs the whole app frame by frame, with the scripted server served ahead of each frame. Launch
 * builds the scene and runs one frame, while the signed-in variants first store a session and then
 * step until the log shows that start-up has ended.
 */
#include "support/app_harness.h"

#include "scene/app_scene.h"

namespace Vantle::Testing {
namespace {

constexpr auto STARTUP_LINE = "Vantle -> Total Startup Time";

}  // namespace

AppHarness::AppHarness() {
    config.Set("network.environment", "development");
    config.Set("network.officeServer", "server.test");
}

void AppHarness::Launch() {
    // Restart does not clear the log, so AwaitStartup waits for one line more than this count
    // instead of being satisfied by an earlier launch.
    startupsBeforeLaunch_ = Logged(STARTUP_LINE);
    BuildAppScene(*scene, config);
    config.RejectUnknownKeys();
    scene->Begin();
    Step();
}

void AppHarness::StoreSession(const Json& state) {
    Json settings = {{"version", "1.20"},
                     {"user", {{"_id", FakeServer::USER_ID}, {"username", At(server.ownUser, "username")}}},
                     {"credentials", {{"loginMethod", "password"}}},
                     {"state", {{"onboardingFinished", true}, {"tutorialFinished", true}}}};
    // Merges only at the top level: a key in the given state replaces the stored value whole.
    settings["state"].update(state);
    platform.files.contents[platform.files.DataPath("settings.json")] = JsonText(settings);
    platform.protectedStore.values["credentials.autoLoginToken"] = FakeServer::RESUME_TOKEN;
    platform.permissions.granted = {CAMERA_PERMISSION, MICROPHONE_PERMISSION, STORAGE_PERMISSION,
                                    FINE_LOCATION_PERMISSION, BACKGROUND_LOCATION_PERMISSION};
}

void AppHarness::LaunchSignedIn(const Json& state) {
    StoreSession(state);
    Launch();
    AwaitStartup();
}

void AppHarness::LaunchInTheWorld(const Json& state) {
    LaunchSignedIn(state);
    if (!RunUntil([&] { return !server.Subscriptions("spots:spotsNearby").empty(); })) {
        throw std::runtime_error("The app did not subscribe to the spots nearby");
    }
}

void AppHarness::AwaitStartup() {
    if (!RunUntil([&] { return Logged(STARTUP_LINE) > startupsBeforeLaunch_; })) {
        throw std::runtime_error("Start-up did not end; set VANTLE_TEST_LOG=1 to see the log");
    }
}

void AppHarness::Restart() {
    // The old scene goes first, then its open requests are cancelled and its queued work is
    // forgotten, so that none of it reaches the new scene.
    scene.reset();
    for (const auto& exchange : platform.http.exchanges) exchange->cancelled = true;
    platform.loop.Forget();
    platform.browser.pageUrl.clear();
    platform.browser.shown = false;
    platform.location.starts = 0;
    // A store that is not durable loses its values with the app, and the stored login token with
    // them.
    if (!platform.protectedStore.durable) platform.protectedStore.values.clear();
    scene.emplace(platform.ports, platform.loop.clocks);
    Launch();
}

void AppHarness::Step(double seconds) {
    server.Serve();
    SceneHarness::Step(seconds);
}

Json AppHarness::StoredJson(const std::string& fileName) const {
    return ParseJson(platform.files.Read(platform.files.DataPath(fileName))).value();
}

}  // namespace Vantle::Testing
