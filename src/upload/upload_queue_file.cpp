/*
 * Keeps the upload queue in one JSON file that is rewritten whole at each save. ReadOnce loads it
 * before the first save or take, and its jobs wait in leftOver_, so a save made before they are
 * taken still writes them. A FileError is caught and logged here; after a failed save, behind_
 * tells the caller to try again.
 */
#include "upload/upload_queue_file.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "platform/files.h"

namespace Vantle::Networking {
namespace {

template <class Work>
bool Attempt(std::string_view what, Work work) {
    try {
        work();
        return true;
    } catch (const FileError& error) {
        EngineLog::Error(
            fmt::format("Vantle -> UploadSpooler: Could not {} the queue file: {}", what, error.what()));
        return false;
    }
}

}  // namespace

UploadQueueFile::UploadQueueFile(const Ports& ports) : ports_(ports), path_(ports.files.DataPath(NAME)) {}

bool UploadQueueFile::exists() const {
    return ports_.files.Exists(path_);
}

UploadJobs UploadQueueFile::TakeLeftOver() {
    ReadOnce();
    return std::exchange(leftOver_, {});
}

void UploadQueueFile::Save(const UploadJobs& jobs) {
    // A file that could not be read may hold jobs, so it is not written over.
    behind_ = !ReadOnce();
    if (behind_) return;
    Json entries = Json::array();
    // The braced list needs both pointers to have one type, hence as_const.
    for (const UploadJobs* part : {&jobs, &std::as_const(leftOver_)}) {
        for (const auto& job : *part) {
            if (Json entry = job->json(ports_); !entry.is_null()) entries.push_back(std::move(entry));
        }
    }
    behind_ = !Write(entries);
}

void UploadQueueFile::Clear() {
    leftOver_.clear();
    // Counts as read, so that a later ReadOnce cannot bring the old jobs back, even if writing and
    // deleting both fail.
    read_ = true;
    behind_ = false;
    // Deleting still works on a full disk, and the next user must not inherit these jobs.
    if (!Write(Json::array())) Attempt("delete", [this] { ports_.files.Delete(path_); });
}

bool UploadQueueFile::ReadOnce() {
    if (read_ || !exists()) return read_ = true;
    std::string text;
    if (!Attempt("read", [&] { text = ports_.files.Read(path_); })) return false;
    // Set before parsing: a damaged file is not read a second time, and the next save replaces it.
    read_ = true;

    const Json entries = ParseJson(text).value_or(Json());
    if (!entries.is_array()) {
        const std::string copy = path_ + ".damaged";
        EngineLog::Error("Vantle -> UploadSpooler: The queue file is damaged. Keeping it as " + copy);
        Attempt("copy", [&] { ports_.files.Copy(path_, copy); });
    }
    for (const Json& entry : Elements(entries)) {
        if (auto job = UploadJob::FromJson(entry)) leftOver_.push_back(std::move(job));
    }
    return true;
}

bool UploadQueueFile::Write(const Json& entries) {
    return Attempt("write", [&] { ports_.files.Write(path_, JsonText(entries)); });
}

}  // namespace Vantle::Networking
