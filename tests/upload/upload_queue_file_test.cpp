/*
 * Checks how the upload queue is kept in its file across restarts, early saves, full disks and
 * broken contents. The stored jobs are loaded about a second after startup, and many tests act
 * inside that gap, when the file knows more than the spooler does. They compare the file's text or
 * ids with what the spooler goes on to upload.
 */
#include "upload_fixture.h"

namespace Vantle::Networking {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UploadQueueFileTest : public UploadTest {
protected:
    // Leaves the app just before the stored jobs are loaded.
    void LaunchWithQueue(const std::string& text) {
        MakeJob("a");
        MakeJob("b");
        // The text has to be there before the launch, since the app reads it on its own soon
        // afterwards.
        platform.files.contents[QUEUE_PATH] = text;
        LaunchSignedIn();
    }

    static constexpr auto TWO_JOBS = R"([{"id":"a","fileName":"a"},{"id":"b","fileName":"b"}])";
};

TEST_F(UploadQueueFileTest, AJobComesBackAfterARestartAsItWasStored) {
    LaunchSignedIn();
    const auto job = MakeJob("a");
    job->contentPart = ContentPart::Preview;
    spooler().Enqueue(job);
    // MakeJob sets no fileLength, so the 100 here was taken from the file itself.
    const std::string stored =
        R"([{"id":"a","contentType":"image","mimeType":"image/png","fileName":"a","fileLength":100,)"
        R"("entityType":"Spot","entityId":"spot1","contentId":"a","contentPart":"Preview"}])";
    EXPECT_EQ(platform.files.Read(QUEUE_PATH), stored);

    Restart();
    AwaitStartup();
    // The load is due about one second after startup: nothing is queued at 0.9 seconds, and the
    // job is there at 1.1.
    Run(0.9);
    EXPECT_THAT(spooler().jobs(), IsEmpty());
    Run(0.2);
    ASSERT_EQ(spooler().jobs().size(), 1u);
    EXPECT_EQ(platform.files.Read(QUEUE_PATH), stored);
    AnswerPost(200);
    EXPECT_EQ(platform.files.Read(QUEUE_PATH), "[]");
}

TEST_F(UploadQueueFileTest, StoredJobsSurviveEarlySavesAndAreQueuedOnce) {
    LaunchWithQueue(TWO_JOBS);
    spooler().Enqueue(MakeJob("early"));
    // The two stored jobs are not loaded yet, so a save that wrote just the jobs in memory would
    // lose them.
    EXPECT_THAT(StoredIds(), ElementsAre("early", "a", "b"));
    // Asks again and again while the load is pending or just done. If each call loaded the file
    // anew, a and b would be posted more than once and the queue would not be idle after three
    // answers.
    for (int again = 0; again < 3; ++again) {
        spooler().StartSpooling();
        Run(0.8);
    }
    for (const char* path : {"/data/early", "/data/a", "/data/b"}) EXPECT_EQ(AnswerPost(200), path);
    EXPECT_EQ(spooler().state(), SpoolState::Idle);
}

TEST_F(UploadQueueFileTest, ClearingCancelsAPendingLoadEvenOnAFullDisk) {
    LaunchWithQueue(TWO_JOBS);
    // With no room for a single byte, the queue has to be emptied without writing a new list.
    platform.files.bytesUntilFull = 0;
    spooler().ClearAllJobs();
    Run(3);
    EXPECT_THAT(StoredIds(), IsEmpty());
    EXPECT_EQ(signatures, 0);
}

TEST_F(UploadQueueFileTest, UnusableEntriesAreSkippedAndTheirFilesKept) {
    // Puts real files where the first two names would lead, so that a mere test for existence
    // would let them through.
    platform.files.contents["/data/../private"] = platform.files.contents["/data//etc/private"] = "private";
    LaunchWithQueue(R"([{"fileName":"../private"},{"fileName":"/etc/private"},{"fileName":"b\u0000.png"},7,)"
                    R"({"fileName":"b","contentPart":"main"},{"fileName":"b","entityType":0},)"
                    R"({"id":"a","fileName":"a","fileLength":1e300},{"id":"a","fileName":"b"}])");
    AwaitPost();
    // Of the eight entries one is queued, and six of the others leave this message. The last entry
    // repeats the id a, so its file b is not uploaded.
    EXPECT_EQ(Logged("Skipped a stored job"), 6);
    // The size comes from the file, not from the stored length of 1e300.
    EXPECT_EQ(spooler().totalSize(), 100);
    EXPECT_EQ(AnswerPost(200), "/data/a");
    EXPECT_EQ(server.Calls(ATTACH).at(0).first().at("content").at("uri"), "https://files.test/1");
    EXPECT_EQ(spooler().state(), SpoolState::Idle);
    EXPECT_TRUE(FileExists("b"));
}

TEST_F(UploadQueueFileTest, ADamagedFileIsSetAside) {
    LaunchWithQueue(R"([{"id":"a","fileNa)");
    spooler().Enqueue(MakeJob("new"));
    EXPECT_THAT(StoredIds(), ElementsAre("new"));
    EXPECT_EQ(platform.files.Read(QUEUE_PATH + std::string(".damaged")), R"([{"id":"a","fileNa)");
}

TEST_F(UploadQueueFileTest, AnUnreadableFileIsNotWrittenOver) {
    LaunchWithQueue(TWO_JOBS);
    platform.files.readsFail = true;
    spooler().Enqueue(MakeJob("new"));
    // Lets the time for loading pass while the file cannot be read, so a and b stay known to the
    // file alone.
    Run(2);
    platform.files.readsFail = false;
    EXPECT_EQ(AnswerPost(200), "/data/new");
    EXPECT_THAT(StoredIds(), ElementsAre("a", "b"));
}

TEST_F(UploadQueueFileTest, ASaveThatFailedIsMadeUpForAfterAWhileAndOnQuitting) {
    LaunchWithQueue("[]");
    Run(2);
    const auto enqueueOnAFullDisk = [&](const std::string& name) {
        // Enqueue saves at once, so the disk needs to be full just for this call.
        const auto room = std::exchange(platform.files.bytesUntilFull, 0);
        spooler().Enqueue(MakeJob(name));
        platform.files.bytesUntilFull = room;
    };
    enqueueOnAFullDisk("a");
    EXPECT_THAT(StoredIds(), IsEmpty());
    // Nothing changes in the queue meanwhile, so the save has to be repeated by the app itself.
    Run(20);
    EXPECT_THAT(StoredIds(), ElementsAre("a"));

    enqueueOnAFullDisk("b");
    EXPECT_THAT(StoredIds(), ElementsAre("a"));
    scene->NotifyQuit();
    EXPECT_THAT(StoredIds(), ElementsAre("a", "b"));
}

TEST_F(UploadQueueFileTest, InAnEditorRecordingsAreInTheWorkingFolder) {
    EXPECT_EQ(UploadJob::FolderFor(platform.ports, "video", ContentPart::Main), "/data");
    platform.device.facts.platform = RuntimePlatform::MacEditor;
    EXPECT_EQ(UploadJob::FolderFor(platform.ports, "video", ContentPart::Main), "/current");
    // The teaser counts as a recording by its part, although the content is an image.
    EXPECT_EQ(UploadJob::FolderFor(platform.ports, "image", ContentPart::TeaserVideo), "/current");
    EXPECT_EQ(UploadJob::FolderFor(platform.ports, "image", ContentPart::Preview), "/data");
}

}  // namespace
}  // namespace Vantle::Networking
