// From the server's text to the local store, with its events raised.
#include "ddp/ddp_connection.h"
#include "ddp/json_object_collection.h"
#include "ddp/local_db.h"
#include "spot_messages.h"
#include "support/scene_harness.h"
#include "targets.h"

namespace Vantle::Bench {
namespace {

using namespace Ostrel::DDP;

// The benchmark's argument sets the number of texts and has to be at least 1, as the size counter
// reads the last of them.
std::vector<std::string> Texts(benchmark::State& state) {
    std::vector<std::string> texts;
    for (int number = 0; number < state.range(); ++number) {
        // The smaller a document, the more the cost of each message weighs.
        Json message = Json::parse(AddedMessage(number));
        message["fields"].erase("appearance");
        message["fields"].erase("creator");
        texts.push_back(JsonText(message));
    }
    state.counters["bytes each"] = static_cast<double>(texts.back().size());
    return texts;
}

// Keeps what it parses, as the store does, so that both need the same fresh memory.
void Parse(benchmark::State& state) {
    const auto texts = Texts(state);
    // Nothing clears this between iterations. The room reserved is for one pass over the texts, so
    // a second iteration would time the vector's growth as well.
    std::vector<Json> values;
    values.reserve(texts.size());
    for (auto _ : state) {
        for (const std::string& text : texts) values.push_back(*ParseJson(text));
    }
}

void ParseAndDiscard(benchmark::State& state) {
    const auto texts = Texts(state);
    for (auto _ : state) {
        // Each result dies before the next text is parsed. DoNotOptimize keeps the compiler from
        // dropping work whose result nobody reads.
        for (const std::string& text : texts) benchmark::DoNotOptimize(ParseJson(text));
    }
}

void Store(benchmark::State& state) {
    Testing::SceneHarness harness;
    harness.scene->Begin();
    DdpConnection connection(*harness.scene, "ws://server.test/websocket");
    LocalDB db([](LocalDB& owner,
                  const std::string& name) { return std::make_shared<JsonObjectCollection>(owner, name); },
               &connection);
    const auto spots = db.GetCollection<JsonObjectCollection>("spots");
    std::int64_t added = 0;
    // Adds 1 for a document that arrives with fields and 0 for an empty one.
    spots->OnAdded.Add(harness, [&](const std::string&, const Json& fields) { added += !fields.empty(); });
    connection.Connect();
    Testing::FakeSocketPeer& peer = *harness.platform.webSockets.peers.back();
    peer.Accept();
    harness.Step();
    // All texts are handed over before the clock starts, so the timed step finds them waiting.
    for (std::string& text : Texts(state)) peer.Say(std::move(text));

    for (auto _ : state) harness.Step();
    // An error here drops the run from QuickestRuns. If no repetition succeeds, cpuTime gives NaN,
    // and a comparison with NaN misses its target.
    if (added != state.range() || std::ssize(spots->documents) != added)
        state.SkipWithError("Documents are missing");
}

void Repeated(benchmark::internal::Benchmark* benchmark) {
    // One iteration, because Store uses up its messages in its first step.
    benchmark->Iterations(1)->Repetitions(25)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Parse)->Arg(10'000)->Apply(Repeated);
BENCHMARK(ParseAndDiscard)->Arg(10'000)->Apply(Repeated);
BENCHMARK(Store)->Arg(1'000)->Arg(10'000)->Apply(Repeated);

}  // namespace
}  // namespace Vantle::Bench

int main(int argc, char** argv) {
    using namespace Vantle::Bench;
    benchmark::Initialize(&argc, argv);
    QuickestRuns runs;
    benchmark::RunSpecifiedBenchmarks(&runs);
    const double storing = runs.cpuTime("Store/10000");
    // The quicker way of parsing is the stricter measure: if it takes 10 ms, storing may take 13.
    const double parsing = std::min(runs.cpuTime("Parse/10000"), runs.cpuTime("ParseAndDiscard/10000"));
    const bool quick = AtMost("10,000 documents stored, against parsing alone", storing / parsing, 1.3);
    // Ten times the documents should take about ten times as long. 12 leaves a fifth for noise,
    // while quadratic work would come near 100.
    const bool linear =
        AtMost("10,000 documents stored, against 1,000", storing / runs.cpuTime("Store/1000"), 12);
    // Both figures are worked out before this line, so both are printed even if the first misses.
    return quick && linear ? 0 : 1;
}
