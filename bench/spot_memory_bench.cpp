// Whether spots that come and go leave anything behind, in the real window.
#include <malloc.h>
#include <unistd.h>

#include <QGuiApplication>
#include <fstream>

#include "content/placeables/placeables_manager.h"
#include "content/spots/spot_tracker.h"
#include "desktop_support/journey.h"
#include "net/network_connection_manager.h"
#include "spot_messages.h"
#include "targets.h"

namespace Vantle::Bench {
namespace {

// The level after round 5 is the one that round 50 is held to. The same 5 also spaces the printed
// lines.
constexpr int SPOTS = 1000, ROUNDS = 50, WARM_UP_ROUNDS = 5;
// Downloading and decoding them all would take most of the time and show nothing more.
constexpr int SPOTS_PER_PREVIEW = 20;

struct Memory {
    double heapMegabytes, residentMegabytes;
};

Memory MemoryInUse() {
    // Hands freed heap pages back to the system first, as they would otherwise still count as
    // resident.
    malloc_trim(0);
    const auto heap = mallinfo2();
    double pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    // Large blocks are mapped outside the heap's arenas and counted apart, so both numbers are
    // needed. The second field of statm counts pages: 25,600 pages of 4,096 bytes are 104.9 MB.
    return {static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6, residentPages * getpagesize() / 1e6};
}

class Rounds : public Testing::Journey {
public:
    Rounds() {
        config["placeables"] = {{"spawnBurstRate", 250}, {"previewBurstRate", 16}};
        LaunchSignedIn();
        Await("the seeded spots", [&] { return spots().contains("seed-sunrise"); });
        previewUri_ = spots().Find("seed-sunrise")->previewUri.value();
    }

    // Every round has ids of its own, so that nothing kept by id goes unnoticed.
    void Play(int round) {
        auto& documents = *Networking::NetworkConnectionManager::instance->localDB;
        // Round 1 takes the numbers 1000 to 1999, round 2 those from 2000 to 2999. With every 20th
        // given a preview, that makes 50 previews a round.
        const int first = round * SPOTS, end = first + SPOTS;
        for (int number = first; number < end; ++number) {
            documents.Add("spots", SpotId(number),
                          PublishedSpot(number, number % SPOTS_PER_PREVIEW ? "" : previewUri_));
        }
        AwaitQueue("spawn");
        AwaitQueue("preview");
        if (!Handle<Spot>(spots().Find(SpotId(first)))->HasRepresentation())
            throw std::runtime_error("A spot has no look");
        for (int number = first; number < end; ++number) documents.Remove("spots", SpotId(number));
        AwaitDrawing();
        // Lines kept from round to round would count as growth.
        log.clear();
    }

private:
    // The fixture's test body is pure virtual, so the class needs one to be created outside a
    // test.
    void TestBody() override {}
    static const SpotsCollection& spots() { return SpotTracker::instance->spots; }

    void AwaitQueue(const std::string& id) {
        Await("the queue " + id, [&] { return PlaceablesManager::instance->queues.at(id)->jobs.empty(); });
        AwaitDrawing();
    }
    void AwaitDrawing() {
        // The end is worked out once, when the lambda is made. Worked out inside the body, it
        // would move on with each frame and never be reached.
        Await("a few frames", [&, end = scene().frame() + 3] { return scene().frame() >= end; });
    }

    std::string previewUri_;
};

bool MemoryStaysLevel() {
    Rounds rounds;
    Memory early{}, late{};
    for (int round = 1; round <= ROUNDS; ++round) {
        rounds.Play(round);
        late = MemoryInUse();
        // Late is measured anew each round, so after the loop it holds round 50.
        if (round == WARM_UP_ROUNDS) early = late;
        if (round % WARM_UP_ROUNDS != 0) continue;
        fmt::print("round {:2}: heap {:.2f} MB, resident {:.2f} MB\n", round, late.heapMegabytes,
                   late.residentMegabytes);
    }
    // From 40 MB, 42 MB would just pass. Over the 45,000 spots in between, that is some 44 bytes
    // for each.
    const bool heap =
        AtMost("Heap after round 50, against round 5", late.heapMegabytes / early.heapMegabytes, 1.05);
    // AtMost stands before the &&, so this line is printed even when the heap missed its target.
    return AtMost("Resident memory likewise", late.residentMegabytes / early.residentMegabytes, 1.05) && heap;
}

}  // namespace
}  // namespace Vantle::Bench

int main(int argc, char** argv) {
    Vantle::Desktop::PrepareProcess(Vantle::Desktop::Options().size);
    const QGuiApplication application(argc, argv);
    return Vantle::Bench::MemoryStaysLevel() ? 0 : 1;
}
