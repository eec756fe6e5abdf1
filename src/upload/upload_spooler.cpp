/*
 * Works through the queue one job at a time: Process picks the first job, Upload sends its file,
 * AttachToSpot has the spot refer to it, and CompleteJob or FailAttempt decides what follows.
 * currentJob_ stays set while the queue is stopped, which keeps Process from moving on; attempt_
 * exists only while an attempt runs, and resetting it silences the callbacks tied to it. Listeners
 * may call back into the spooler, so methods keep their own pointer to the job and check whether
 * the attempt outlived the call.
 */
#include "upload/upload_spooler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/spots/spot.h"
#include "engine/log.h"
#include "platform/files.h"
#include "platform/text.h"
#include "upload/media_store.h"

namespace Vantle::Networking {
namespace {

int Percentage(std::int64_t uploaded, std::int64_t total) {
    // Rounds to the nearest whole number, a half to the even one: 1 of 8 bytes is 12.5 and gives
    // 12. The cap matters when a request sends more bytes than the file holds.
    const float share = static_cast<float>(uploaded) / static_cast<float>(total);
    return static_cast<int>(std::nearbyint(std::min(100.0, static_cast<double>(share) * 100)));
}

// The queue goes on whatever its listeners do.
template <class Callback, class... Arguments>
void Notify(const Callback& callback, const Arguments&... arguments) {
    if (callback) LogFailures("upload listener", [&] { callback(arguments...); });
}

}  // namespace

void UploadSpooler::WhenWoken() {
    instance = this;
    queueFile_.emplace(ports());
}

void UploadSpooler::WhenQuitting() {
    if (queueFile_->behind()) SaveJobs();
}

void UploadSpooler::StartSpooling() {
    if (!loading_.running()) loading_ = StartRoutine(LoadJobs());
}

Routine UploadSpooler::LoadJobs() {
    if (!queueFile_->exists()) co_return;
    co_await WaitSeconds(1);
    Json loaded = Json::array();
    // Taking the jobs removes them from what the queue file adds to a save by itself, so they must
    // be in jobs_ before SaveJobs runs below. Jobs enqueued during the wait stay in front of them.
    for (const auto& job : queueFile_->TakeLeftOver()) {
        if (Append(job)) loaded.push_back(job->json(ports()));
    }
    Detail("LoadJobs", "Upload Jobs loaded:\n" + JsonText(loaded));
    SaveJobs();
    Process();
}

void UploadSpooler::SaveJobs() {
    queueFile_->Save(jobs_);
    if (queueFile_->behind() && !catchingUp_.running()) catchingUp_ = StartRoutine(CatchUpOnSaving());
}

// A stopped queue does not change, so nothing else would save it once the disk has room again.
Routine UploadSpooler::CatchUpOnSaving() {
    constexpr double PAUSE_SECONDS = 15;
    do {
        co_await WaitRealSeconds(PAUSE_SECONDS);
        // Another save may have succeeded during the pause.
        if (queueFile_->behind()) queueFile_->Save(jobs_);
    } while (queueFile_->behind());
}

void UploadSpooler::Enqueue(std::shared_ptr<UploadJob> job) {
    if (!Append(std::move(job))) return;
    SaveJobs();
    Process();
}

bool UploadSpooler::Append(std::shared_ptr<UploadJob> job) {
    if (std::ranges::any_of(jobs_, [&](const auto& queued) { return queued->id() == job->id(); }))
        return false;
    Detail("Enqueue", NameOf(job->contentPart));
    if (job->fileName.empty()) Detail("SaveJobs", "Warning: Skipped a job because it's JSON was null");
    totalSize_ += job->fileLength(ports());
    jobs_.push_back(std::move(job));
    return true;
}

void UploadSpooler::Retry() {
    if (!currentJob_ || attempt_) return;
    Detail("Retry", NameOf(currentJob_->contentPart));
    Upload(/*retry=*/true);
}

void UploadSpooler::ClearAllJobs() {
    // Stopped first, so that a pending load cannot queue the old jobs after the clearing. The
    // state changes last, when listeners find the queue already empty.
    loading_.Stop();
    if (attempt_) attempt_->request.Cancel();
    attempt_.reset();
    currentJob_.reset();
    jobs_.clear();
    queueFile_->Clear();
    totalSize_ = previouslyUploaded_ = 0;
    setState(SpoolState::Idle);
}

void UploadSpooler::Process() {
    // A job without its file ends inside Upload. The loop then goes on, so the stack stays flat.
    if (advancing_) return;
    advancing_ = true;
    // Upload normally leaves currentJob_ set, which ends the loop. It is null again if the job
    // ended before Upload returned.
    while (!currentJob_ && !jobs_.empty()) {
        currentJob_ = jobs_.front();
        Detail("Process", NameOf(currentJob_->contentPart));
        if (currentJob_->fileLength(ports()) == 0) {
            NextJob();
        } else {
            Upload(/*retry=*/false);
        }
    }
    advancing_ = false;
    if (currentJob_) return;
    totalSize_ = previouslyUploaded_ = 0;
    setState(SpoolState::Idle);
}

void UploadSpooler::NextJob() {
    // The current job must still be at the front, so a caller has to rule out that a listener
    // cleared the queue.
    jobs_.pop_front();
    currentJob_.reset();
    SaveJobs();
    Process();
}

void UploadSpooler::Upload(bool retry) {
    attempt_ = std::make_unique<Attempt>();
    // Becomes null once attempt_ is reset or replaced. A listener told of the new state may clear
    // the queue, which is why the handle is checked right after.
    const Handle<Attempt> attempt = attempt_.get();
    setState(SpoolState::Processing);
    if (!attempt) return;

    const auto job = currentJob_;
    const std::string path = job->filePath(ports());
    Detail("Upload", fmt::format("Start uploading {} retry={}\npath={}", NameOf(job->contentPart),
                                 BoolText(retry), path));
    ++job->attempts;
    const auto ended = WhileAlive(*attempt, [this](const auto& error, const auto& mediaObject) {
        error ? FailAttempt(*error) : AttachToSpot(*mediaObject);
    });
    const auto progressed =
        WhileAlive(*attempt, [this](std::int64_t sent, std::int64_t) { ReportProgress(sent); });
    const RequestHandle request =
        MediaStore::instance->UploadFile(ended, progressed, path, job->contentType, job->mimeType,
                                         std::nullopt, job->fileLength(ports()), retry);
    // UploadFile may have reported a failure before returning, and a retry may have put a new
    // attempt in place. Its request must not be overwritten with this older one.
    if (attempt) attempt->request = request;
}

void UploadSpooler::ReportProgress(std::int64_t uploadedOfJob) {
    // With 300 bytes finished, 50 sent of this job and 1000 queued, listeners get 350, 1000 and
    // 35. The values are taken before the first listener runs, since it may clear the queue.
    const std::int64_t uploaded = previouslyUploaded_ + uploadedOfJob;
    const std::int64_t total = totalSize_;
    const int percentage = Percentage(uploaded, total);
    if (logUploadProgress) Detail("OnUploadProgress", fmt::format("{}%", percentage));
    const auto job = currentJob_;
    Notify(job->OnProgress, uploaded, total, percentage);
    OnProgress.Raise(uploaded, total, percentage);
}

void UploadSpooler::AttachToSpot(const MediaObject& mediaObject) {
    Detail("OnJobProcessed", fmt::format("Job complete {}", NameOf(currentJob_->contentPart)));
    Detail("OnJobProcessed", "Updating spot " + currentJob_->entityId);
    const auto answered = WhileAlive(*attempt_, [this, mediaObject](const std::optional<UploadError>& error) {
        // The error is rebuilt without its fatal flag, so a failure here goes through the ordinary
        // retries, which start again with the file upload.
        error ? FailAttempt({error->state, error->errorMessage}) : CompleteJob(mediaObject);
    });
    attempt_->request = Spot::UpdateContentsAfterUpload(answered, *currentJob_, mediaObject);
}

void UploadSpooler::CompleteJob(const MediaObject& mediaObject) {
    const auto job = currentJob_;
    // The file goes only after the spot refers to it: until then it is the only copy.
    try {
        if (purgeUploadedFiles) ports().files.Delete(job->filePath(ports()));
    } catch (const FileError& error) {
        EngineLog::Error(
            fmt::format("Vantle -> UploadSpooler: Could not delete an uploaded file: {}", error.what()));
    }
    const Handle<Attempt> attempt = attempt_.get();
    Notify(job->OnComplete, *job, mediaObject);
    // The listener may have cleared the queue, and NextJob would then pop from an empty one.
    if (!attempt) return;
    attempt_.reset();
    // The length was kept when the job was queued, so it is still known after the file is deleted.
    previouslyUploaded_ += job->fileLength(ports());
    NextJob();
}

void UploadSpooler::FailAttempt(const UploadError& error) {
    const auto log = [&](std::string_view next) {
        EngineLog::Error(fmt::format("Vantle -> UploadSpooler Error {} - {}", error.errorMessage, next));
    };
    const auto job = currentJob_;
    // Retry does nothing while attempt_ is set, so the failed attempt has to go first.
    attempt_.reset();
    if (error.fatal) {
        log("skipping");
        NextJob();
    } else if (job->attempts < maxAttempts) {
        log("retrying");
        Retry();
    } else {
        log("stopping");
        // With maxAttempts at 10, nine failures are retried at once and the tenth stops the queue.
        // Starting from 0 again gives a later Retry another ten.
        job->attempts = 0;
        setState(SpoolState::Error);
        Notify(job->OnError, error);
    }
}

void UploadSpooler::setState(SpoolState state) {
    // Listeners already see the new state in state_. An unchanged state raises nothing, so retries
    // do not announce Processing again.
    if (std::exchange(state_, state) == state) return;
    LogFailures("upload listener", [&] { OnStateChange.Raise(state); });
}

void UploadSpooler::Detail(std::string_view method, std::string_view text) const {
    if (detailedLogging) EngineLog::Info(fmt::format("Vantle -> UploadSpooler.{} -> {}", method, text));
}

}  // namespace Vantle::Networking
