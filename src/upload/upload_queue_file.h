#pragma once

#include <deque>
#include <memory>
#include <string>

#include "upload/upload_job.h"

namespace Vantle::Networking {

using UploadJobs = std::deque<std::shared_ptr<UploadJob>>;

// The queue on disk. The jobs that an earlier run left in it stay there, through every save, until they
// are taken or cleared. Failures are logged and go no further.
class UploadQueueFile {
public:
    static constexpr char NAME[] = "upload-jobs.json";

    explicit UploadQueueFile(const Ports& ports);

    bool exists() const;
    // Hands out the jobs of the earlier run, once.
    UploadJobs TakeLeftOver();
    // Writes these jobs, followed by those left over.
    void Save(const UploadJobs& jobs);
    void Clear();
    // The last save did not reach the disk.
    bool behind() const { return behind_; }

private:
    bool ReadOnce();
    bool Write(const Json& entries);

    const Ports& ports_;
    const std::string path_;
    UploadJobs leftOver_;
    bool read_ = false;
    bool behind_ = false;
};

}  // namespace Vantle::Networking
