/*
 * Follows the spooler from queued jobs to deleted files, through its states, its progress badge
 * and its listeners. Jobs go one at a time through signing, posting, registering and attaching,
 * and the file is deleted after the last of these. A passing failure is tried again up to the
 * limit set here, after which the queue stops until it is told to retry. Jobs that cannot succeed
 * are skipped, and clearing abandons the current one at whatever step it is.
 */
#include "engine/animator.h"
#include "engine/widgets.h"
#include "upload_fixture.h"

namespace Vantle::Networking {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum SpoolState;

class UploadSpoolerTest : public UploadTest {
protected:
    UploadSpoolerTest() {
        config.Set("upload.maxAttempts", 3);
        LaunchSignedIn();
        // Added after the launch, so states holds just what the test itself brings about.
        spooler().OnStateChange.Add(*this, [this](SpoolState state) { states.push_back(state); });
    }

    void FailPosts(int count) {
        while (count-- > 0) AnswerPost(500);
    }
    std::string Label() const { return Get<TextWidget>("UploadIndicator/Container/Percentage").text(); }
    std::string Badge() const { return Get<Animator>("UploadIndicator").state(); }

    std::vector<SpoolState> states;
};

TEST_F(UploadSpoolerTest, UploadsOneJobAtATimeAndReportsTheProgressOfAll) {
    std::vector<std::string> completed;
    for (const auto& job : {MakeJob("a", 100), MakeJob("b", 300), MakeJob("c", 600)}) {
        job->OnComplete = [&](const UploadJob& done, const MediaObject& media) {
            completed.push_back(done.id() + media.uri);
        };
        spooler().Enqueue(job);
    }
    EXPECT_EQ(AnswerPost(200), "/data/a");
    EXPECT_THAT(StoredIds(), ElementsAre("b", "c"));
    EXPECT_EQ(Badge(), "Processing");
    // Halves go to the even side, and the form's own bytes cannot lift it past 100.
    for (const auto& [sent, label] : {std::pair(150, "25%"), {25, "12%"}, {275, "38%"}, {2000, "100%"}}) {
        // The jobs come to 1000 bytes and the 100 of a are done. So 150 sent makes 250, or 25%,
        // while 25 makes 12.5% and 275 makes 37.5%. The last row would make 210% and is held at
        // 100%.
        AwaitPost()->Progress(sent, 2000);
        Step();
        EXPECT_EQ(Label(), label);
    }
    AnswerPost(200);
    AnswerPost(200);

    EXPECT_THAT(completed,
                ElementsAre("ahttps://files.test/1", "bhttps://files.test/2", "chttps://files.test/3"));
    // The state does not fall back to Idle between jobs, so three uploads give one pair of
    // changes.
    EXPECT_THAT(states, ElementsAre(Processing, Idle));
    EXPECT_EQ(spooler().totalSize() + spooler().previouslyUploaded(), 0);
    EXPECT_FALSE(FileExists("a") || FileExists("b") || FileExists("c"));
    EXPECT_EQ(Badge() + " " + Label(), "Idle 0%");
}

TEST_F(UploadSpoolerTest, KeepsTheFileUntilTheSpotHasTakenIt) {
    server.Refuse(ATTACH, 400, "No such spot");
    spooler().Enqueue(MakeJob("a"));
    AnswerPost(200);
    // A 400 to the attaching leads to another attempt, unlike a 400 to the signing, which skips
    // the job.
    EXPECT_EQ(Logged("Vantle -> UploadSpooler Error No such spot - retrying"), 1);
    server.Ignore(ATTACH);
    AnswerPost(200);
    EXPECT_TRUE(FileExists("a"));

    // Answers the call that was left open, and the file goes with the next frame.
    server.Reply(server.Calls(ATTACH).back());
    Step();
    EXPECT_FALSE(FileExists("a"));
}

TEST_F(UploadSpoolerTest, StopsAfterItsAttemptsUntilTheBadgeIsTapped) {
    int errors = 0;
    const auto job = MakeJob("a");
    job->OnError = [&](const UploadError&) { ++errors; };
    spooler().Enqueue(job);
    for (int round = 1; round <= 2; ++round) {
        // Uses up the three attempts. The listener hears of it once a round, not once for each
        // failed post.
        FailPosts(3);
        // A new job does not wake a stopped queue. In the second round b is already queued, and
        // the same id is not stored twice.
        spooler().Enqueue(MakeJob("b"));
        Run(10);
        EXPECT_THAT(OpenPosts(), IsEmpty());
        EXPECT_EQ(errors, round);
        EXPECT_EQ(Badge(), "Pause");
        EXPECT_THAT(StoredIds(), ElementsAre("a", "b"));
        Click("UploadIndicator/Container/PauseButton");
    }
    EXPECT_EQ(AnswerPost(200), "/data/a");
    EXPECT_EQ(AnswerPost(200), "/data/b");
    EXPECT_THAT(states, ElementsAre(Processing, Error, Processing, Error, Processing, Idle));
}

TEST_F(UploadSpoolerTest, RetryStartsNoSecondAttempt) {
    spooler().Enqueue(MakeJob("a"));
    for (int frame = 0; frame < 10; ++frame) {
        spooler().Retry();
        Step();
    }
    EXPECT_EQ(platform.http.To(STORAGE).size(), 1u);
    EXPECT_EQ(signatures, 1);
}

TEST_F(UploadSpoolerTest, GoesOnPastJobsThatCannotSucceed) {
    spooler().Enqueue(MakeJob("missing", 0));
    // A job without a file is turned away at once and does not even start the queue.
    EXPECT_THAT(states, IsEmpty());

    server.On(SIGN, [&](const Request& call) {
        call.params[1]["size"] == 999 ? server.ReplyError(call, 400, "Too large") : Sign(call);
    });
    for (const auto& job : {MakeJob("large", 999), MakeJob("vanishing"), MakeJob("good")})
        spooler().Enqueue(job);
    // The file was there when the job was queued, so its loss is noticed when its turn comes.
    platform.files.Delete("/data/vanishing");
    EXPECT_EQ(AnswerPost(200), "/data/good");
    EXPECT_EQ(Logged(" - skipping"), 2);
    EXPECT_TRUE(FileExists("large"));
    EXPECT_THAT(states, ElementsAre(Processing, Idle));
}

TEST_F(UploadSpoolerTest, ClearingAbandonsTheUploadAtWhicheverStep) {
    for (const std::string stuck : {SIGN, REGISTER, ATTACH}) {
        SCOPED_TRACE(stuck);
        server.Ignore(stuck);
        spooler().Enqueue(MakeJob("old"));
        // Without a signature there is no post to answer, and AwaitPost would throw.
        stuck == SIGN ? Run(0.2) : void(AnswerPost(200));
        const Request unanswered = server.Calls(stuck).back();
        spooler().ClearAllJobs();
        EXPECT_EQ(spooler().state(), Idle);
        Run(11);
        // The same last call after eleven seconds shows that the abandoned step is not repeated.
        EXPECT_EQ(server.Calls(stuck).back().id, unanswered.id);

        AcceptUploads();
        spooler().Enqueue(MakeJob("new"));
        // The late reply arrives while another job is under way and must not be taken for that
        // job's own.
        Sign(unanswered);
        Run(1);
        EXPECT_THAT(StoredIds(), ElementsAre("new"));
        EXPECT_EQ(spooler().totalSize(), 100);
        const Post post = AwaitPost();
        spooler().ClearAllJobs();
        EXPECT_TRUE(post->cancelled);
        EXPECT_THAT(OpenPosts(), IsEmpty());
        EXPECT_TRUE(FileExists("old") && FileExists("new"));
    }
}

TEST_F(UploadSpoolerTest, ListenersMayClearTheQueueOrFail) {
    const auto clearing = MakeJob("clearing"), failing = MakeJob("failing");
    failing->OnComplete = [](auto&&...) { throw std::runtime_error("listener"); };
    clearing->OnComplete = [&](auto&&...) {
        // Clears the queue from within the callback of the job being finished, so the spooler must
        // not go on with that job or the old list afterwards.
        spooler().ClearAllJobs();
        spooler().Enqueue(MakeJob("next"));
    };
    spooler().Enqueue(failing);
    spooler().Enqueue(clearing);
    AnswerPost(200);
    AnswerPost(200);
    EXPECT_THAT(StoredIds(), ElementsAre("next"));
    // The exception of the first listener is logged once and does not keep the second job from
    // being uploaded.
    EXPECT_EQ(TakeExceptions(), 1);
}

}  // namespace
}  // namespace Vantle::Networking
