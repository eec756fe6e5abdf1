/*
 * Checks how the claim on a data folder deals with a lock file that is already there. A static
 * callback lets a test step in during a take-over and act as another launch; afterwards the test
 * looks at the lock file, the removal lock and the log. The callback is shared by the whole
 * process and refers to a test's locals, so it has to be cleared before those go. The last test
 * needs no folder and puts lock owners and file system types straight to MayTakeOver.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "data_folder_claim.h"
#include "engine/log.h"

namespace Vantle::Desktop {
namespace {

using Step = DataFolderClaim::TakeOverStep;

// The lock of an app on another machine, in a folder on a local disk: a copy of the folder, say.
constexpr char STALE_LOCK[] = "4242\nvantle\nelsewhere\n";

// The inode that a path names, or 0 when there is none.
ino_t InodeOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

class DataFolderClaimTest : public ::testing::Test, public Tracked {
protected:
    DataFolderClaimTest() {
        EngineLog::OnMessage.Add(*this, [this](const LogMessage& message) { log.push_back(message.text); });
        std::ofstream(lockFile) << STALE_LOCK;
    }
    // Clearing the callback here covers tests that end early through a failed assertion or an
    // exception.
    ~DataFolderClaimTest() override { DataFolderClaim::atTakeOverStep = nullptr; }

    int Logged(const std::string& text) const {
        return static_cast<int>(std::ranges::count_if(
            log, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    QTemporaryDir scratch;
    // The members are initialised in this order, each path from the one before. QLockFile itself
    // uses the .rmlock name to guard the removal of a stale lock, so holding that file keeps other
    // removals off.
    const std::string folder = scratch.path().toStdString(), lockFile = folder + "/running.lock",
                      removalLock = lockFile + ".rmlock";
    std::vector<std::string> log;
};

TEST_F(DataFolderClaimTest, ATakeOverKeepsOtherRemovalsOffUntilItHoldsTheFolder) {
    std::vector<Step> steps;
    DataFolderClaim::atTakeOverStep = [&](Step step) {
        steps.push_back(step);
        if (step == Step::LockRemoved) {
            // A wait of 0 makes tryLock give its verdict at once. It has to fail, because the
            // take-over still holds the removal lock after the stale file is gone.
            EXPECT_FALSE(QLockFile(QString::fromStdString(removalLock)).tryLock(0));
        }
    };
    // Kept in a variable so that the claim is still alive when the last line tries the lock.
    const auto claim = DataFolderClaim::Take(folder);
    EXPECT_EQ(steps, (std::vector{Step::LinesRead, Step::LockRemoved}));
    EXPECT_EQ(Logged("process 4242 on \"elsewhere\", has ended, so this app takes the folder over"), 1);
    EXPECT_FALSE(std::filesystem::exists(removalLock));
    EXPECT_FALSE(QLockFile(QString::fromStdString(lockFile)).tryLock(0));
}

// Another launch that has just taken the stale lock over, between this launch's reading of it and its
// removal.
TEST_F(DataFolderClaimTest, ATakeOverThatAnotherLaunchHasOvertakenLeavesThatLaunchItsLock) {
    const struct {
        std::string what;
        // Whether the stale lock was left by an app of this machine with the number of this process.
        bool sameLines;
    } cases[] = {
        // Between creating its lock file and taking the system's lock on it.
        {"a launch that has not yet locked its new file", false},
        // In a process namespace of its own, with the number and program of the crashed app.
        {"a launch that has written the same lines", true},
    };
    for (const auto& [what, sameLines] : cases) {
        QLockFile written(QString::fromStdString(lockFile));
        // The lines are made by a real QLockFile, so that they match what the same object writes
        // again during the take-over.
        if (sameLines) {
            // What this process writes.
            std::filesystem::remove(lockFile);
            ASSERT_TRUE(written.tryLock(0)) << what;
            const std::string lines = [&] {
                std::ifstream file(lockFile);
                return std::string(std::istreambuf_iterator<char>(file), {});
            }();
            // Unlocking deletes the file, so its text had to be read before. Written back as a
            // plain file, it is a lock that nobody holds.
            written.unlock();
            std::ofstream(lockFile) << lines;
        }
        int unlocked = -1;
        ino_t theirs = 0;
        DataFolderClaim::atTakeOverStep = [&](Step step) {
            if (step != Step::LinesRead) return;
            std::filesystem::remove(lockFile);
            if (sameLines) {
                ASSERT_TRUE(written.tryLock(0));
            } else {
                // O_EXCL makes sure that this is a new file. It stays empty and without a system
                // lock, as in the moment between the two steps of another launch.
                unlocked = open(lockFile.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
                ASSERT_GE(unlocked, 0);
            }
            theirs = InodeOf(lockFile);
        };
        EXPECT_THROW(DataFolderClaim::Take(folder), std::runtime_error) << what;
        // Failed assertions inside the callback leave only the callback, so this shows that it ran
        // to its end and that the next comparison is not between two zeros.
        EXPECT_NE(theirs, 0U) << what;
        // The other launch still has its file open, so the inode cannot have been reused: an equal
        // number means the very same file, which equal lines would not prove.
        EXPECT_EQ(InodeOf(lockFile), theirs) << what;
        EXPECT_FALSE(std::filesystem::exists(removalLock)) << what;
        EXPECT_EQ(Logged("takes the folder over"), 0) << what;

        // The callback refers to variables of this round, so it goes first. Then the stale lock is
        // put back for the next case; unlock does nothing if the lock was never taken.
        DataFolderClaim::atTakeOverStep = nullptr;
        if (unlocked >= 0) close(unlocked);
        written.unlock();
        std::filesystem::remove(lockFile);
        std::ofstream(lockFile) << STALE_LOCK;
    }
}

TEST_F(DataFolderClaimTest, OnlyALockOfThisMachineIsTakenOverOnAFileSystemSharedOverANetwork) {
    const QString here = QSysInfo::machineHostName();
    const QByteArray machine = QSysInfo::machineUniqueId();
    const struct {
        std::string what;
        LockOwner owner;
        bool fromHere;
    } owners[] = {
        {"this machine", {4242, "vantle", here, {}}, true},
        {"this machine, with its id", {4242, "vantle", here, machine}, true},
        {"no host", {4242, "vantle", "", {}}, true},
        {"another host", {4242, "vantle", "elsewhere", {}}, false},
        {"another host with this machine's id", {4242, "vantle", "elsewhere", machine}, false},
        {"this host name on another machine", {1, "vantle", here, "0123456789abcdef0123456789abcdef"}, false},
    };
    // A type that cannot be told counts as shared, the same as the network file systems and FUSE.
    const struct {
        std::string what;
        std::optional<std::uint32_t> type;
        bool local;
    } fileSystems[] = {
        {"ext4", EXT4_SUPER_MAGIC, true},
        {"btrfs", BTRFS_SUPER_MAGIC, true},
        {"tmpfs", TMPFS_MAGIC, true},
        {"overlay", OVERLAYFS_SUPER_MAGIC, true},
        {"XFS", 0x58465342, true},
        {"FUSE", FUSE_SUPER_MAGIC, false},
        {"NFS", NFS_SUPER_MAGIC, false},
        {"SMB", SMB_SUPER_MAGIC, false},
        {"SMB2", SMB2_SUPER_MAGIC, false},
        {"CIFS", CIFS_SUPER_MAGIC, false},
        {"AFS", AFS_SUPER_MAGIC, false},
        {"kAFS", AFS_FS_MAGIC, false},
        {"9P", V9FS_MAGIC, false},
        {"Ceph", CEPH_SUPER_MAGIC, false},
        {"one that cannot be told", std::nullopt, false},
    };
    // With an empty host name, the rows for this machine would no longer differ from the row
    // without a host.
    ASSERT_FALSE(here.isEmpty());
    for (const auto& [owner, lock, fromHere] : owners) {
        for (const auto& [fileSystem, type, local] : fileSystems) {
            // On a local file system any owner's lock may go, on the others only one from here.
            // The lock from elsewhere may be taken over on ext4 but not on NFS, while this
            // machine's may be on both.
            EXPECT_EQ(MayTakeOver(lock, type), fromHere || local) << owner << " on " << fileSystem;
        }
    }
}

}  // namespace
}  // namespace Vantle::Desktop
