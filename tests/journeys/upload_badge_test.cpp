/*
 * Follows one upload through the badge: the server refuses it until the queue stops, a click
 * starts it again, and a slowed transfer shows its percentage before the rest goes through.
 */
#include <fstream>

#include "desktop_support/journey.h"
#include "engine/widgets.h"
#include "platform/crypto.h"
#include "upload/upload_spooler.h"

namespace Vantle::Networking {
namespace {

using UploadBadge = Testing::Journey;

TEST_F(UploadBadge, ShowsProgressAndRestartsAStoppedQueue) {
    // Keeps the number of refused attempts low, so the queue reaches its error state soon.
    config["upload"]["maxAttempts"] = 2;
    LaunchSignedIn();
    const auto job = std::make_shared<UploadJob>();
    job->entityId = server.Control("insert-spot", {{"creatorId", userId}, {"lat", 10}, {"lon", 10}}).at("id");
    job->contentId = "content1";
    job->fileName = "clip.mp4";
    job->contentType = "video";
    job->mimeType = "video/mp4";
    // More than the sockets on the way can hold, so that a slow server shows in the percentage.
    const std::string bytes = RandomBytes(24 << 20);
    // The file has to be complete before the job is queued; the temporary stream closes it at the
    // end of this statement.
    std::ofstream(DataPath(job->fileName)) << bytes;

    server.Control("uploads", {{"status", 503}});
    UploadSpooler& spooler = *UploadSpooler::instance;
    spooler.Enqueue(job);
    constexpr auto BUTTON = "UploadIndicator/Container/PauseButton";
    Await("the queue to stop", [&] { return spooler.state() == SpoolState::Error; });
    AwaitItem(BUTTON);
    Screenshot("upload-stopped");

    // At 2 MiB per second the 24 MiB take about 12 seconds, long enough to catch a percentage
    // between 35 and 100.
    server.Control("uploads", {{"bytesPerSecond", 2 << 20}});
    Click(BUTTON);
    Await("progress", [&] {
        const int percent = std::stoi(Get<TextWidget>("UploadIndicator/Container/Percentage").text());
        return spooler.state() == SpoolState::Processing && percent > 35 && percent < 100;
    });
    Screenshot("upload-running");

    server.Control("uploads");
    Await("the end of the upload", [&] { return spooler.state() == SpoolState::Idle; });
    // Equal digests show that the bytes arrived whole and in order, despite the failed attempts.
    // The local copy must be gone by then.
    EXPECT_EQ(server.State().at("mediaObjects").at(0).at("sha256"), Sha256Hex(bytes));
    EXPECT_FALSE(std::ifstream(DataPath(job->fileName)).is_open());
}

}  // namespace
}  // namespace Vantle::Networking
