// A radar scan and a merge of points of interest take time in proportion to the number of items.

#include "content/pois/point_of_interest_source.h"
#include "content/radar/radar_manager.h"
#include "spot_messages.h"
#include "support/app_harness.h"
#include "targets.h"

namespace Vantle::Bench {
namespace {

using Tracking::PointOfInterestSource;
using UI::RadarManager;

constexpr int FEW = 500, MANY = 5000;
// Proportion gives 10 and a search for each item 100. The rest is room for the processor's caches.
constexpr double MAX_GROWTH = 20;

// In the app many frames are drawn between two scans. In a tight loop the few items would stay in the
// processor's caches and the many would not, and the ratio would measure that.
void CoolCaches(benchmark::State& state) {
    static std::vector<char> ballast(128 << 20);
    state.PauseTiming();
    for (std::size_t i = 0; i < ballast.size(); i += 64) ++ballast[i];
    benchmark::ClobberMemory();
    state.ResumeTiming();
}

Json PoiRecords(int first, int count) {
    Json records = Json::array();
    for (int number = first; number < first + count; ++number) {
        Json& record = records.emplace_back(PublishedSpot(number, ""));
        record.update({{"_id", fmt::format("wikipedia:{}", number)}, {"type", "poi:wikipedia"}});
    }
    return records;
}

// Half of the items are spots and half points of interest, all within the radar's range.
struct Crowd : Testing::AppHarness {
    explicit Crowd(int items) {
        config.Set("placeables.spawnBurstRate", items);
        LaunchInTheWorld();
        for (int number = 0; number < items / 2; ++number) server.SendText(AddedMessage(number));
        PointOfInterestSource::instance->Merge(PoiRecords(0, items / 2));
        if (!RunUntil([&] { return std::ssize(RadarManager::instance->radarPins) == items; })) {
            throw std::runtime_error("Not every item got a pin");
        }
    }
};

void SteadyScan(benchmark::State& state) {
    const Crowd crowd(state.range());
    for (auto _ : state) {
        CoolCaches(state);
        RadarManager::instance->ScanSpots();
    }
}

// Every pin goes and comes back. Pins are destroyed and started in the frames, so those count too.
void ChangingScan(benchmark::State& state) {
    Crowd crowd(state.range());
    for (auto _ : state) {
        for (const float reach : {0, 256}) {
            CoolCaches(state);
            RadarManager::instance->placeableMaxDistance = reach;
            RadarManager::instance->ScanSpots();
            crowd.Step(0);
        }
    }
}

// Each answer keeps one half of the last and replaces the other.
void PoiMerge(benchmark::State& state) {
    const int count = state.range();
    const Json answers[] = {PoiRecords(0, count), PoiRecords(count / 2, count)};
    Crowd crowd(0);
    PointOfInterestSource::instance->Merge(answers[1]);
    for (auto _ : state) {
        for (const Json& answer : answers) {
            CoolCaches(state);
            PointOfInterestSource::instance->Merge(answer);
            crowd.Step(0);
        }
    }
    if (std::ssize(PointOfInterestSource::instance->pois) != count) state.SkipWithError("Items are missing");
}

}  // namespace
}  // namespace Vantle::Bench

int main(int argc, char** argv) {
    using namespace Vantle::Bench;
    benchmark::Initialize(&argc, argv);
    const std::map<std::string, void (*)(benchmark::State&)> benchmarks{
        {"SteadyScan", SteadyScan}, {"ChangingScan", ChangingScan}, {"PoiMerge", PoiMerge}};
    for (const auto& [name, function] : benchmarks) {
        auto* registered = benchmark::RegisterBenchmark(name.c_str(), function);
        registered->Arg(FEW)->Arg(MANY)->Unit(benchmark::kMicrosecond)->Iterations(8)->Repetitions(5);
    }
    QuickestRuns runs;
    benchmark::RunSpecifiedBenchmarks(&runs);

    bool met = true;
    for (const auto& [name, function] : benchmarks) {
        const auto time = [&](int items) { return runs.cpuTime(fmt::format("{}/{}", name, items)); };
        met &= AtMost(fmt::format("{}, {} items against {}", name, MANY, FEW), time(MANY) / time(FEW),
                      MAX_GROWTH);
    }
    return met ? 0 : 1;
}
