/*
 * Holds keyed jobs and, at intervals, starts the waiting ones nearest to the user in the free
 * slots. Work calls StartNearestJobs, which takes its candidates from NearestWaiting. Slots have
 * no counter of their own: a job occupies one while it is in `jobs` with `running` set, so
 * removing or replacing it frees the slot.
 */
#include "content/placeables/placeable_location_queue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/log.h"
#include "location/gps_location_tracker.h"

namespace Vantle {
namespace {

Location UserPosition() {
    const auto& tracker = Locations::GpsLocationTracker::instance;
    return tracker ? Location(tracker->lastAcceptedLocation) : Location();
}

}  // namespace

PlaceableLocationQueueJobComparer::PlaceableLocationQueueJobComparer() : aroundUser_(UserPosition()) {}

// A missing job or location ranks at -1, below any real distance. A distance that is not a number
// would break the ordering that the sort needs, so it becomes infinity and goes last.
double PlaceableLocationQueueJobComparer::Rank(const PlaceableLocationQueueJob* job) const {
    if (!job || !job->location) return -1;
    const double distance = aroundUser_.DistanceTo(*job->location);
    return std::isnan(distance) ? std::numeric_limits<double>::infinity() : distance;
}

int PlaceableLocationQueueJobComparer::Compare(const PlaceableLocationQueueJob* x,
                                               const PlaceableLocationQueueJob* y) const {
    const double first = Rank(x), second = Rank(y);
    return (first > second) - (first < second);
}

void PlaceableLocationQueue::AddJob(const std::string& key, std::shared_ptr<Job> job) {
    job->running = false;
    jobs.insert_or_assign(key, std::move(job));
}

void PlaceableLocationQueue::RemoveJob(const std::string& key, const Job* only) {
    const auto entry = jobs.find(key);
    if (entry != jobs.end() && (!only || entry->second.get() == only)) jobs.erase(entry);
}

Routine PlaceableLocationQueue::Work() {
    for (;;) {
        co_await WaitSeconds(updateInterval);
        if (!StartNearestJobs()) co_await NextFrame();
    }
}

bool PlaceableLocationQueue::StartNearestJobs() {
    const auto running = std::ranges::count_if(jobs, [](const auto& entry) { return entry.second->running; });
    if (running >= burstRate) return false;

    // With burstRate 4 and one job running, up to 3 are fetched. The pairs are copies, so key and
    // job outlive an erase from `jobs` during `process`.
    for (const auto& [key, job] : NearestWaiting(static_cast<std::size_t>(burstRate - running))) {
        // An earlier job of this pass may have removed or replaced it.
        const auto entry = jobs.find(key);
        if (entry == jobs.end() || entry->second != job) continue;
        job->running = true;
        bool holdsSlot = false;
        LogFailures("queue " + id, [&holdsSlot, &job = job] {
            job->process();
            // Reached just when `process` returns. If it throws and LogFailures contains that,
            // holdsSlot stays false and the job is removed instead of blocking a slot.
            holdsSlot = !job->finishesAtOnce;
        });
        if (!holdsSlot) RemoveJob(key, job.get());
    }
    return true;
}

auto PlaceableLocationQueue::NearestWaiting(std::size_t count) const -> std::vector<Entry> {
    if (jobs.empty()) return {};
    const PlaceableLocationQueueJobComparer comparer;
    std::vector<std::pair<double, decltype(jobs)::const_pointer>> ranked;
    ranked.reserve(jobs.size());
    for (const auto& entry : jobs) {
        if (!entry.second->running) ranked.emplace_back(comparer.Rank(entry.second.get()), &entry);
    }
    const auto end = ranked.begin() + static_cast<std::ptrdiff_t>(std::min(count, ranked.size()));
    // Sorts just the part that is needed. Equal ranks fall back to the address of the entry, so
    // jobs without a location start in no particular order.
    std::partial_sort(ranked.begin(), end, ranked.end());

    std::vector<Entry> nearest;
    for (auto it = ranked.begin(); it != end; ++it) nearest.emplace_back(*it->second);
    return nearest;
}

}  // namespace Vantle
