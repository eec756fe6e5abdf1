/*
 * Drives a whole scene by hand, one frame at a time, and acts as its user. Every way of passing
 * time ends in `Step`, so overriding that affects running and waiting alike. Clicking and typing
 * go through the widgets and refuse what a user could not do.
 */
#include "support/scene_harness.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/widgets.h"
#include "platform/text.h"

namespace Vantle::Testing {

SceneHarness::SceneHarness() {
    // Subscribed before the scene is created, so messages from its construction are recorded too.
    // The environment variable is read once, here.
    EngineLog::OnMessage.Add(*this, [this, echo = std::getenv("VANTLE_TEST_LOG")](const LogMessage& message) {
        log.push_back(message);
        if (echo) fmt::print(stderr, "{:.2f} {}\n", platform.loop.clocks.realSeconds, message.text);
    });
    scene.emplace(platform.ports, platform.loop.clocks);
}

SceneHarness::~SceneHarness() = default;

void SceneHarness::Step(double seconds) {
    platform.loop.Advance(seconds);
    // The clocks must advance first, as both calls below use them. Worker time counts from zero at
    // launch, hence the subtraction.
    platform.workerTasks.AdvanceTo(platform.loop.clocks.wall - FakeLoop::LAUNCH);
    scene->Tick(platform.loop.clocks);
}

void SceneHarness::Run(double seconds) {
    // Rounds to whole frames, so a quotient just below 15 for 0.3 s still gives 15.
    for (auto frames = std::lround(seconds / FRAME_SECONDS); frames > 0; --frames) Step();
}

bool SceneHarness::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first step and again after the last one; a limit of 5 s
    // allows 250 steps.
    for (auto frames = std::lround(limitSeconds / FRAME_SECONDS); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void SceneHarness::SetPaused(bool paused) {
    platform.loop.paused = paused;
    scene->NotifyFocus(!paused);
    scene->NotifyPause(paused);
}

void SceneHarness::Click(std::string_view path) {
    auto& button = Get<ButtonWidget>(path);
    if (!button.usable()) throw std::logic_error("The button cannot be used now: " + std::string(path));
    button.Press();
    button.Release();
    button.Click();
}

void SceneHarness::Type(std::string_view path, const std::string& text) {
    auto& field = Get<InputWidget>(path);
    if (!field.activeAndEnabled()) throw std::logic_error("The field is not shown: " + std::string(path));
    field.setText("");
    // The length is in UTF-16 units, not bytes: an emoji outside the basic plane counts as two.
    field.Edit(text, static_cast<int>(Utf16Length(text)));
}

int SceneHarness::Logged(std::string_view part) const {
    const auto contains = [&](const LogMessage& message) { return message.text.find(part) != part.npos; };
    return static_cast<int>(std::ranges::count_if(log, contains));
}

}  // namespace Vantle::Testing
