/*
 * Tests files, a JSON file store and a secret store on a real disk, a real key service and real
 * process limits. Each test gets a new temporary folder and collects the engine's log messages, so
 * it can check both what is left on disk and how often a warning was given. Failures are provoked
 * through the system itself: a file size limit, a named pipe in place of a file, and a session bus
 * address that leads nowhere. A second store over the same data stands for the next run of the
 * program.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <csignal>
#include <filesystem>

#include "adapters/protected_store.h"
#include "desktop_support/child_process.h"
#include "engine/log.h"

namespace Vantle::Desktop {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// While it lives, a write is cut short once its file has that many bytes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Going over the limit raises SIGXFSZ, which by default kills the process. Once it is
        // ignored, the write fails with an error that the code under test can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered. Lowering the hard one as well could not be undone
        // without privileges.
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class StorageTest : public ::testing::Test, public Tracked {
protected:
    StorageTest() {
        EngineLog::OnMessage.Add(*this, [this](const LogMessage& message) { log.push_back(message.text); });
    }
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        return names;
    }

    QTemporaryDir scratch;
    // Neither "new" nor "data" exists yet, so the folders have to be created along the way.
    DiskFiles files{scratch.path().toStdString() + "/new/data"};
    const std::string folder = files.persistentDataFolder(), path = files.DataPath("a");
    std::vector<std::string> log;
};

TEST_F(StorageTest, AWriteThatIsCutShortLeavesThePreviousContentAndNoLitter) {
    const std::string large(1'000'000, '\0');
    files.Write(files.DataPath("large"), large);
    // A leftover temporary file must neither block the next write nor stay behind: the listing
    // below allows only "a" and "large".
    files.Write(path + ".tmp", "left by a crash");
    files.Write(path, "before");
    {
        // The large content has 1,000,000 bytes, so writing it breaks off after 300,000. The
        // previous content has to survive that, both for a direct write and for a copy.
        const FileSizeLimit limit(300'000);
        EXPECT_THROW(files.Write(path, large), FileError);
        EXPECT_THROW(files.Copy(files.DataPath("large"), path), FileError);
    }
    EXPECT_THROW(files.Copy(files.DataPath("missing"), path), FileError);
    EXPECT_EQ(files.Read(path), "before");
    EXPECT_THAT(FileNames(), UnorderedElementsAre("a", "large"));

    files.Copy(files.DataPath("large"), path);
    files.Copy(path, path);
    // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of text.
    EXPECT_TRUE(files.Read(path) == large);
    files.Delete(path);
    files.Delete(path);
    EXPECT_EQ(files.Length(path), std::nullopt);
}

TEST_F(StorageTest, RecordingsDoNotDependOnWhereTheProcessWasStarted) {
    EXPECT_EQ(files.workingFolder(), folder);
}

TEST_F(StorageTest, WhatIsNoFileIsRefusedWithoutHanging) {
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    // Opening a named pipe for reading normally blocks until somebody writes to it, so a careless
    // Read would hang here.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    for (const std::string& odd : {path, folder}) {
        EXPECT_FALSE(files.Exists(odd));
        EXPECT_THROW(files.Read(odd), FileError);
    }
    EXPECT_THROW(files.Write(folder, "text"), FileError);
    EXPECT_THROW(files.CreateFolders(path + "/below"), FileError);
    EXPECT_THROW(DiskFiles{path + "/below"}, FileError);
}

TEST_F(StorageTest, AFileStoreIsPrivateOutlivesDamageAndCatchesUpAfterAFailure) {
    // Damaged content costs one log message, and the store then starts out empty and usable.
    files.Write(path, "{broken");
    FileStore store(files, path);
    EXPECT_TRUE(store.Set("kept", "ä \"1\""));
    EXPECT_TRUE(store.Set("gone", "2"));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    {
        const FileSizeLimit limit(1);
        // With room for one byte both changes fail on disk, but memory already holds them, so Get
        // returns the new value although Set returned false.
        EXPECT_FALSE(store.Set("late", "3"));
        EXPECT_FALSE(store.Remove("gone"));
        EXPECT_EQ(store.Get("late"), "3");
    }
    // The value equals the one in memory but the disk is behind, so the store must not skip this
    // write as unchanged. It also carries the removal that failed before, as the next run shows.
    // The two failed writes have logged one message between them.
    EXPECT_TRUE(store.Set("late", "3"));
    EXPECT_THAT(log, ElementsAre(HasSubstr("holds no JSON object"), HasSubstr("Cannot write")));

    const FileStore nextRun(files, path);
    EXPECT_EQ(nextRun.Get("kept"), "ä \"1\"");
    EXPECT_EQ(nextRun.Get("late"), "3");
    EXPECT_EQ(nextRun.Get("gone"), std::nullopt);
}

// Needs the keyring of scripts/with-display.
TEST_F(StorageTest, TheKeyServiceKeepsEntriesBetweenRunsAndApartByDataFolder) {
    const auto store = OpenProtectedStore({}, files);
    EXPECT_EQ(store->Get("kept"), std::nullopt);
    EXPECT_TRUE(store->Set("kept", "first"));
    EXPECT_TRUE(store->Set("kept", "sëcond"));
    EXPECT_TRUE(store->Set("gone", "third"));
    EXPECT_TRUE(store->Remove("gone"));
    EXPECT_TRUE(store->Remove("never"));

    // The first path is another spelling of the same folder and must find the same entries. The
    // second is a sibling and must find none.
    DiskFiles sameFolder(folder + "/../data/"), otherFolder(folder + "/../other");
    EXPECT_EQ(OpenProtectedStore({}, otherFolder)->Get("kept"), std::nullopt);
    const auto nextRun = OpenProtectedStore({}, sameFolder);
    EXPECT_EQ(nextRun->Get("kept"), "sëcond");
    EXPECT_EQ(nextRun->Get("gone"), std::nullopt);
    // The entry lives in the key service and not in the temporary folder, so the test removes it
    // itself.
    EXPECT_TRUE(nextRun->Remove("kept"));
    EXPECT_THAT(FileNames(), IsEmpty());
    EXPECT_THAT(log, IsEmpty());
}

// A process finds its session bus once, so the test starts itself again without one.
TEST_F(StorageTest, WithoutAKeyServiceSecretsStayInMemoryAndOneWarningSaysSo) {
    constexpr auto BUS = "DBUS_SESSION_BUS_ADDRESS", NO_BUS = "unix:path=/dev/null";
    // The parent starts this one test again with the bus address replaced and judges it by the
    // exit code. The child finds the replaced address, skips this branch and runs the checks
    // below, so it does not start another child.
    if (qgetenv(BUS) != NO_BUS) {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The link has to be resolved here, because /proc/self/exe opened by env would name env
        // itself.
        const Testing::Finished run =
            Testing::RunToEnd({"env", std::string(BUS) + "=" + NO_BUS, fs::canonical("/proc/self/exe"),
                               "--gtest_filter=*." + name});
        ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
        return;
    }
    KeychainStore store(folder);
    // False means that the value was not stored for good; it can still be read back during this
    // run. Three failed calls have to share a single warning.
    EXPECT_FALSE(store.Set("first", "1"));
    EXPECT_FALSE(store.Set("second", "2"));
    EXPECT_FALSE(store.Set("second", "2"));
    store.Remove("first");
    EXPECT_EQ(store.Get("first"), std::nullopt);
    EXPECT_EQ(store.Get("second"), "2");
    EXPECT_THAT(log, ElementsAre(HasSubstr("kept in memory")));
    EXPECT_THAT(FileNames(), IsEmpty());
}

}  // namespace
}  // namespace Vantle::Desktop
