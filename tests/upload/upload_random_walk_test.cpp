// Seeded random walks through everything that can happen to the upload queue, checked against a model
// after every step. VANTLE_WALK_SEEDS sets how many there are, VANTLE_WALK_FIRST_SEED where they begin.
#include <cstdlib>
#include <random>

#include "upload_fixture.h"
#include "users/user_manager.h"

namespace Vantle::Networking {
namespace {

// What the world outside the app knows about one job.
struct Fate {
    // A job that was queued on a full disk and was not seen in the file since is not owed, as a
    // restart may lose it.
    bool owed() const { return stored && !attached && !refused && !cleared; }

    bool stored = false;  // it has been seen in the queue file
    bool attached = false, refused = false, cleared = false;
    // A file may be posted several times under different signatures, and attaching any of these
    // addresses is right.
    std::set<std::string> uris;  // under which the storage holds its file
};

class Walk : public UploadHarness {
public:
    // The seed fixes the whole sequence of choices, so a failing walk can be repeated by its
    // number.
    explicit Walk(unsigned seed) : random_(seed) {
        config.Set("upload.maxAttempts", 3);
        // Replaces the handlers of the base class, which accept everything, before the app makes
        // its first call.
        for (const char* method : {SIGN, REGISTER, ATTACH}) {
            server.On(method, [this](const Request& call) { Serve(call); });
        }
        LaunchSignedIn();
    }

    void Wander() {
        // Stops at the first failure, as whatever follows would mostly be its consequence.
        for (int step = 0; step < 80 && !testing::Test::HasFailure(); ++step) {
            Act();
            Check();
            // Runs none to three frames. About one in four lasts 1.5 seconds, which lets timers
            // run out between two actions.
            for (unsigned frames = Below(4); frames > 0; --frames) Step(Below(4) == 0 ? 1.5 : FRAME_SECONDS);
        }
    }

    // With every fault gone, all that is owed has to get through.
    void Settle() {
        faulty_ = false;
        platform.files.bytesUntilFull = Testing::FakeFiles::UNLIMITED;
        const auto owed = [&] {
            return std::ranges::any_of(fates_, [](auto& job) { return job.second.owed(); });
        };
        // Allows 2000 steps of 0.25 seconds, so 500 seconds of app time, for requests that were
        // left unanswered to time out and be repeated.
        for (int step = 0; step < 2000 && (owed() || spooler().state() != SpoolState::Idle); ++step) {
            // Tries a lost login again every 25 seconds of app time and not at each step, which
            // would start one sign-in on top of another.
            if (!Users::UserManager::instance->loggedIn && step % 100 == 0) SignIn();
            for (const Post& post : OpenPosts()) Store(post);
            // Wakes a queue that has used up its attempts, and changes nothing while an upload is
            // running.
            spooler().Retry();
            Step(0.25);
        }
        EXPECT_FALSE(owed());
        EXPECT_EQ(spooler().state(), SpoolState::Idle);
        EXPECT_EQ(spooler().totalSize() + spooler().previouslyUploaded(), 0);
        for (const LogMessage& message : log) EXPECT_NE(message.level, LogLevel::Exception) << message.text;
    }

    void Step(double seconds) override {
        UploadHarness::Step(seconds);
        // Checks between frames as well, so that a wrong state is caught even if the next frame
        // would mend it.
        Check();
    }

    const std::map<std::string, Fate>& fates() const { return fates_; }

private:
    // Gives 0 to limit - 1, so limit must not be 0. The standard fixes the output of mt19937 but
    // not that of its distributions, so the plain remainder keeps a seed's walk the same on all
    // libraries.
    unsigned Below(unsigned limit) { return random_() % limit; }
    bool Fault() { return faulty_ && Below(8) == 0; }

    // A job's name is its size, which is all that a request for a signature tells of it.
    void Serve(const Request& call) {
        // Leaves the call without an answer, as if the reply had been lost.
        if (Fault()) return;
        if (Fault()) return server.ReplyError(call, 500, "Busy");
        if (call.name == SIGN) {
            if (!Fault()) return Sign(call);
            // Marked before the reply goes out, because the app may drop the job as soon as it has
            // the refusal.
            fates_.at(call.params[1]["size"].dump()).refused = true;
            return server.ReplyError(call, 400, "Never");
        }
        if (call.name == ATTACH) {
            const Json& content = call.first()["content"];
            Fate& fate = fates_.at(content["_id"]);
            EXPECT_TRUE(fate.uris.contains(content["uri"]))
                << "Attached, but not in the storage: " << content;
            // From here on the app may delete the file. The job may still be in the queue file, as
            // the reply has yet to arrive.
            fate.attached = true;
        }
        server.Reply(call);
    }

    static std::string NameOf(const Post& post) {
        return post->request.file->path.substr(std::strlen("/data/"));
    }

    void Store(const Post& post) {
        // Noted before the answer, which sets off the registration and the attaching. A post to
        // storage.test/7 is kept as files.test/7, the pair that Sign gives out.
        fates_.at(NameOf(post))
            .uris.insert("https://files.test/" + post->request.url.substr(std::strlen(STORAGE)));
        post->Answer(204);
    }

    void EndPost() {
        for (const Post& post : OpenPosts()) {
            post->Progress(1, 2);
            const unsigned dice = Below(8);
            // Five in eight posts are stored, and one in eight each fails, gets a 403 or gets a
            // 500.
            dice > 2 ? Store(post) : dice == 0 ? post->Fail() : post->Answer(dice == 1 ? 403 : 500);
        }
    }

    void SignIn() { Users::UserManager::instance->LoginWithPassword("ana", "password"); }

    void SignOut() {
        Users::UserManager::instance->PurgeUserData();
        // Jobs queued up to now must be gone from the file at the next check, while their own
        // files have to stay.
        for (auto& [name, fate] : fates_) fate.cleared = true;
        SignIn();
    }

    void Act() {
        const unsigned dice = Below(100);
        if (dice < 15) {
            const std::string name = std::to_string(fates_.size() + 1);
            // Adds the entry first, so that the size below equals the name: with four jobs known,
            // the fifth is called 5 and has 5 bytes.
            fates_[name];
            spooler().Enqueue(MakeJob(name, fates_.size()));
        } else if (dice < 70) {
            EndPost();
        } else if (dice < 78) {
            spooler().Retry();
        } else if (dice < 81) {
            spooler().StartSpooling();
        } else if (dice < 86) {
            if (!platform.webSockets.peers.empty()) Below(2) ? server.Drop() : server.CloseNormally();
        } else if (dice < 94) {
            // Two times in three there is room again, otherwise just 0 to 599 bytes are left,
            // which can fail a save of the queue.
            platform.files.bytesUntilFull = Below(3) ? Testing::FakeFiles::UNLIMITED : Below(600);
        } else if (dice < 96) {
            SignOut();
        } else {
            StoreSession();
            Restart();
        }
    }

    void Check() {
        const std::vector<std::string> ids = StoredIds();
        for (auto& [name, fate] : fates_) {
            const auto entries = std::ranges::count(ids, name);
            // Once seen in the file, a job is owed from this very check on.
            fate.stored |= entries > 0;
            EXPECT_LE(entries, fate.cleared ? 0 : 1) << "Job " << name << " is in the file too often";
            EXPECT_TRUE(entries > 0 || !fate.owed()) << "Job " << name << " is lost";
            // Holds for refused and cleared jobs too, whose files are kept.
            EXPECT_TRUE(fate.attached || FileExists(name)) << "The only copy of " << name << " is gone";
        }
        const auto posts = OpenPosts();
        EXPECT_LE(posts.size(), 1u);
        // Clearing has to cancel the open post as well, not just empty the list.
        for (const Post& post : posts) EXPECT_FALSE(fates_.at(NameOf(post)).cleared);
    }

    std::mt19937 random_;
    std::map<std::string, Fate> fates_;
    bool faulty_ = true;
};

unsigned Setting(const char* name, unsigned fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoul(text) : fallback;
}

TEST(UploadRandomWalk, NoStoredJobIsLostAndNoFileGoesBeforeItIsAttached) {
    const unsigned first = Setting("VANTLE_WALK_FIRST_SEED", 1), count = Setting("VANTLE_WALK_SEEDS", 50);
    int jobs = 0, attached = 0;
    for (unsigned seed = first; seed < first + count && !HasFailure(); ++seed) {
        // Names the seed in a failure message, for use as the first seed of a new run.
        SCOPED_TRACE("seed " + std::to_string(seed));
        Walk walk(seed);
        walk.Wander();
        if (!HasFailure()) walk.Settle();
        for (const auto& [name, fate] : walk.fates()) {
            ++jobs;
            attached += fate.attached;
        }
    }
    std::cout << count << " walks queued " << jobs << " jobs and attached " << attached << "\n";
}

}  // namespace
}  // namespace Vantle::Networking
