// From the server's text to spots that stand at their places, and what they cost once they do.
#include "content/placeables/placeables_manager.h"
#include "content/spots/spot_tracker.h"
#include "spot_messages.h"
#include "support/app_harness.h"
#include "targets.h"

namespace Vantle::Bench {
namespace {

std::vector<std::string> AddedMessages(std::int64_t count) {
    std::vector<std::string> messages;
    for (int number = 0; number < count; ++number) messages.push_back(AddedMessage(number));
    return messages;
}

struct App : Testing::AppHarness {
    App() { LaunchInTheWorld(); }

    // False unless each of them ends up pinned under its group.
    bool Place(std::vector<std::string> messages) {
        // Only the strings are moved from. The vector keeps its size, which the check below
        // compares with the group's children.
        for (std::string& message : messages) server.SendText(std::move(message));
        const auto placed = [&] {
            const SceneObject* group = scene->Find("Placeables/Root/spot");
            // The group may not be there yet in the first frames, which counts as not placed.
            return group && group->childCount() == messages.size();
        };
        return RunUntil(placed, 1);
    }
};

void Parse(benchmark::State& state) {
    const auto messages = AddedMessages(state.range());
    for (auto _ : state) {
        // The result is thrown away at once, so this is the bare cost of parsing that main holds
        // placing against.
        for (const std::string& message : messages) benchmark::DoNotOptimize(ParseJson(message));
    }
}

void Place(benchmark::State& state) {
    auto messages = AddedMessages(state.range());
    App app;
    for (auto _ : state) {
        // The messages are gone after this call, so the benchmark allows for one iteration only. A
        // failed run is left out of the figures that main compares.
        if (!app.Place(std::move(messages))) state.SkipWithError("The spots were not placed");
    }
}

// One second of frames, with its GPS reading, among spots that all have their looks and previews.
void SettledSecond(benchmark::State& state) {
    App app;
    app.Place(AddedMessages(state.range()));
    const std::string picture = app.platform.imageCodec.EncodePng({8, 8});
    const auto& queues = PlaceablesManager::instance->queues;
    const auto settled = [&] {
        // The list is swapped for an empty one before the answers go out. Each download is
        // answered once, and a request made during an answer lands in the new list instead of
        // changing the one being walked.
        for (const auto& download : std::exchange(app.platform.http.exchanges, {}))
            download->Answer(200, picture);
        return queues.at("spawn")->jobs.empty() && queues.at("preview")->jobs.empty();
    };
    if (!app.RunUntil(settled)) state.SkipWithError("The spots did not settle");
    // Three more seconds outside the timed loop, so that what settling leaves to do isn't
    // measured.
    app.Run(3);
    for (auto _ : state) app.Run(1);
}

void OncePerRepetition(benchmark::internal::Benchmark* benchmark) {
    // Repetitions take the place of iterations: each builds a new app and new messages, and
    // QuickestRuns keeps the best of the 15.
    benchmark->Iterations(1)->Repetitions(15)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Parse)->Arg(10'000)->Apply(OncePerRepetition);
BENCHMARK(Place)->Arg(1'000)->Arg(10'000)->Apply(OncePerRepetition);
// Main sets no target for this one. The run with a single spot shows what a second costs anyway,
// and the difference is the share of the other 999.
BENCHMARK(SettledSecond)->Arg(1)->Arg(1'000)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantle::Bench

int main(int argc, char** argv) {
    using namespace Vantle::Bench;
    benchmark::Initialize(&argc, argv);
    QuickestRuns runs;
    benchmark::RunSpecifiedBenchmarks(&runs);
    const double placing = runs.cpuTime("Place/10000");
    // If parsing takes 100 ms, placing may take 300, the parsing within it included.
    const bool quick =
        AtMost("10,000 spots placed, against parsing alone", placing / runs.cpuTime("Parse/10000"), 3);
    // Proportion gives 10, so 12 leaves a fifth for noise.
    const bool linear =
        AtMost("10,000 spots placed, against 1,000", placing / runs.cpuTime("Place/1000"), 12);
    return quick && linear ? 0 : 1;
}
