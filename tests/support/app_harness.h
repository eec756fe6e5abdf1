#pragma once

#include "scene/scene_config.h"
#include "support/fake_server.h"
#include "support/scene_harness.h"

namespace Vantle::Testing {

// The whole app on the fake platform, against the scripted server.
class AppHarness : public SceneHarness {
public:
    static constexpr auto BASE_URL = "http://server.test";

    AppHarness();

    // Builds the scene from `config` and runs its first frame.
    void Launch();
    // Stores the session of a user who has been through onboarding and the tutorial, with every permission
    // granted. `state` is laid over the stored state.
    void StoreSession(const Json& state = Json::object());
    // StoreSession and Launch, then runs until start-up has ended.
    void LaunchSignedIn(const Json& state = Json::object());
    // The same, and on until the first reading has led to the subscriptions.
    void LaunchInTheWorld(const Json& state = Json::object());
    // Runs until start-up has ended.
    void AwaitStartup();
    // Ends the app without warning, as when it is killed, and launches it again on what it has stored.
    // The server's answers and the knobs of the fakes stay as they are.
    void Restart();

    void Step(double seconds = FRAME_SECONDS) override;

    // The content of a file of the data folder.
    Json StoredJson(const std::string& fileName) const;

    SceneConfig config;
    FakeServer server{platform.webSockets};

private:
    int startupsBeforeLaunch_ = 0;
};

}  // namespace Vantle::Testing
