#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "platform/placement/local_frame.h"

namespace Vantle {

struct PlaceableLocationQueueJob {
    std::optional<Location> location;
    // Unless it `finishesAtOnce`, the job holds a slot until it is removed from its queue.
    std::function<void()> process;
    bool running = false;
    bool finishesAtOnce = false;  // the queue removes it when `process` returns
};

// Nearest to the user's last accepted position first; jobs without a location before all others.
class PlaceableLocationQueueJobComparer {
public:
    PlaceableLocationQueueJobComparer();

    // Lower comes first.
    double Rank(const PlaceableLocationQueueJob* job) const;
    int Compare(const PlaceableLocationQueueJob* x, const PlaceableLocationQueueJob* y) const;

private:
    LocalFrame aroundUser_;
};

// Runs a few jobs per interval, the nearest first.
class PlaceableLocationQueue : public Component {
public:
    using Job = PlaceableLocationQueueJob;

    PlaceableLocationQueue(std::string id, float updateInterval, int burstRate)
        : id(std::move(id)), updateInterval(updateInterval), burstRate(burstRate) {}

    void AddJob(const std::string& key, std::shared_ptr<Job> job);
    // With `only`, a job that has replaced that one under the key stays.
    void RemoveJob(const std::string& key, const Job* only = nullptr);

    std::string id;
    float updateInterval;  // seconds
    int burstRate;         // the most jobs that run at once
    std::unordered_map<std::string, std::shared_ptr<Job>> jobs;

private:
    using Entry = std::pair<std::string, std::shared_ptr<Job>>;

    void WhenStarted() override { StartRoutine(Work()); }
    Routine Work();
    // False when no slot was free.
    bool StartNearestJobs();
    std::vector<Entry> NearestWaiting(std::size_t count) const;
};

}  // namespace Vantle
