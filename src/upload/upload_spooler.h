#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/component.h"
#include "upload/upload_job.h"
#include "upload/upload_queue_file.h"

namespace Vantle::Networking {

enum class SpoolState { Idle, Processing, Error };

// The upload queue, which survives restarts. One job at a time is uploaded and attached to its spot.
class UploadSpooler : public Component {
public:
    static inline Handle<UploadSpooler> instance;

    // Queues what an earlier run left unfinished.
    void StartSpooling();
    void Enqueue(std::shared_ptr<UploadJob> job);
    // Starts a stopped queue again. Nothing happens while an attempt is running.
    void Retry();
    // For signing out: abandons the running upload and forgets every job, loaded or not. Their files stay.
    void ClearAllJobs();

    SpoolState state() const { return state_; }
    // The first is the one being uploaded, or stopped on.
    const UploadJobs& jobs() const { return jobs_; }
    // Bytes queued, and bytes finished, since the queue was last empty.
    std::int64_t totalSize() const { return totalSize_; }
    std::int64_t previouslyUploaded() const { return previouslyUploaded_; }

    int maxAttempts = 10;
    bool purgeUploadedFiles = true;
    bool detailedLogging = false;
    bool logUploadProgress = false;
    Event<SpoolState> OnStateChange;
    Event<std::int64_t /*uploaded*/, std::int64_t /*total*/, int /*percentage*/> OnProgress;

private:
    void WhenWoken() override;
    void WhenQuitting() override;
    Routine LoadJobs();
    void SaveJobs();
    Routine CatchUpOnSaving();
    bool Append(std::shared_ptr<UploadJob> job);
    void Process();
    void NextJob();
    void Upload(bool retry);
    void ReportProgress(std::int64_t uploadedOfJob);
    void AttachToSpot(const MediaObject& mediaObject);
    void CompleteJob(const MediaObject& mediaObject);
    void FailAttempt(const UploadError& error);
    void setState(SpoolState state);
    void Detail(std::string_view method, std::string_view text) const;

    // Lives as long as one attempt at the current job, whose callbacks are tied to it.
    struct Attempt : Tracked {
        RequestHandle request;
    };

    std::optional<UploadQueueFile> queueFile_;
    RoutineHandle loading_, catchingUp_;
    UploadJobs jobs_;
    std::shared_ptr<UploadJob> currentJob_;
    std::unique_ptr<Attempt> attempt_;
    bool advancing_ = false;
    SpoolState state_ = SpoolState::Idle;
    std::int64_t totalSize_ = 0;
    std::int64_t previouslyUploaded_ = 0;
};

}  // namespace Vantle::Networking
