/*
 * Records media into a uniquely named file, with the encoding kept off the calling thread.
 * Construction, commits and the finish are all posted to the recorder's worker and rely on running
 * in that order. The first failure is kept and turns the later steps into no-ops, until Finish
 * reports it, or the path, through the main queue.
 */
#include "adapters/media/libav_recorders.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "adapters/media/media_writer.h"
#include "adapters/media/serial_worker.h"
#include "engine/handle.h"
#include "platform/crypto.h"

namespace Vantle::Desktop {
namespace {

// The upload queue will count on the file, also after a power cut.
void FlushToDisk(const std::string& path) {
    // A read-only descriptor is enough for fsync, which flushes the file's data whoever wrote it.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool flushed = file >= 0 && fsync(file) == 0;
    if (file >= 0) close(file);
    if (!flushed) throw std::runtime_error("Could not flush " + path);
}

class ThreadedRecorder final : public MediaRecorder, public Tracked {
public:
    template <class Settings>
    ThreadedRecorder(MainQueue& mainQueue, const std::string& folder, const char* extension,
                     Settings settings)
        : mainQueue_(mainQueue), path_(folder + "/recording." + NewGuid() + extension) {
        // The file is opened on the worker too, so a failure here shows up in the result of Finish
        // and not as an exception from the constructor.
        Write([this, settings] { writer_.emplace(path_, settings); });
    }

    ~ThreadedRecorder() override {
        // The worker goes first because its steps use the writer, and the writer goes before its
        // file is removed.
        worker_.reset();
        writer_.reset();
        std::error_code ignored;
        if (!handedOver_) std::filesystem::remove(path_, ignored);
    }

    void CommitFrame(Bitmap frame, double seconds) override {
        Write([this, frame = std::move(frame), seconds] { writer_->WriteFrame(frame, seconds); });
    }

    void CommitSamples(std::vector<float> samples) override {
        Write([this, samples = std::move(samples)] { writer_->WriteSamples(samples); });
    }

    void Finish(std::function<void(Result)> finished) override {
        Write([this] {
            writer_->Finish();
            FlushToDisk(path_);
        });
        auto report = WhileAlive(*this, [this, finished](const Result& result) {
            // A second Finish reports an error without a path. The flag must stay set then, or the
            // destructor would delete a file that the caller already has.
            handedOver_ = handedOver_ || result.path;
            finished(result);
        });
        worker_->Post([this, report]() mutable {
            // Read on the worker, behind the steps posted earlier, so their failures are included.
            // Setting the error afterwards makes late commits do nothing.
            const Result result = error_ ? Result{std::nullopt, *error_} : Result{path_, ""};
            error_ = "The recording has ended";
            mainQueue_.Post([report = std::move(report), result]() mutable { report(result); });
        });
    }

private:
    // After the first failure nothing more is written.
    void Write(std::function<void()> step) {
        worker_->Post([this, step = std::move(step)] {
            try {
                if (!error_) step();
            } catch (const std::exception& failure) {
                error_ = failure.what();
            }
        });
    }

    MainQueue& mainQueue_;
    const std::string path_;
    bool handedOver_ = false;
    // These two belong to the worker.
    std::optional<MediaWriter> writer_;
    std::optional<std::string> error_;
    std::optional<SerialWorker> worker_{std::in_place};
};

}  // namespace

std::unique_ptr<MediaRecorder> LibavRecorders::StartMp4(const std::string& folder,
                                                        const Mp4Settings& settings) {
    return std::make_unique<ThreadedRecorder>(mainQueue_, folder, ".mp4", settings);
}

std::unique_ptr<MediaRecorder> LibavRecorders::StartGif(const std::string& folder,
                                                        const GifSettings& settings) {
    return std::make_unique<ThreadedRecorder>(mainQueue_, folder, ".gif", settings);
}

std::unique_ptr<MediaRecorder> LibavRecorders::StartWav(const std::string& folder,
                                                        const AudioFormat& format) {
    return std::make_unique<ThreadedRecorder>(mainQueue_, folder, ".wav", format);
}

}  // namespace Vantle::Desktop
