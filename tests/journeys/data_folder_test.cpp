/*
 * Drives the app through trouble with its data folder: a full or read-only disk, a FUSE mount, a
 * lock left by another process, and a socket over which a later launch hands its link to the
 * running app. The fixtures prepare the folder or the environment in SetUp and undo that in
 * TearDown, after the base class has had its turn. Tests plant files such as running.lock or
 * settings.json, then start the app inside this process or as a ChildProcess built from
 * LaunchCommand. They judge the outcome by log lines, exit codes, error output and the files that
 * remain. Fixtures that need a mount skip their tests where mounting is refused.
 */
#include <fcntl.h>
#include <linux/magic.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <QDirIterator>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <filesystem>
#include <fstream>

#include "app/settings_manager.h"
#include "desktop_platform.h"
#include "desktop_support/child_process.h"
#include "desktop_support/journey.h"

namespace Vantle::Testing {
namespace {

using namespace std::chrono_literals;

using ::testing::HasSubstr;
using ::testing::Not;

// A file that cannot be opened reads as empty, so callers cannot tell a missing file from an empty
// one.
std::string ContentOf(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The real program on the journey's folder and server, with further flags.
Journey::Flags LaunchCommand(Journey& journey, const Journey::Flags& flags = {}) {
    Journey::Flags command = journey.StandardFlags();
    // The program has to be the first element, ahead of the standard flags; the caller's flags
    // come last.
    command.insert(command.begin(), VANTLE_BINARY_DIR "/bin/vantle");
    command.insert(command.end(), flags.begin(), flags.end());
    return command;
}

// The data folder is a small file system of its own, since permissions would not hold back root.
class SmallDiskJourney : public Journey {
protected:
    void SetUp() override {
        // The folder must exist to serve as the mount point. The chain below stops at its first
        // failure, and its order matters: were the mounts not made private first, the tmpfs could
        // spread to the namespace this process came from.
        std::filesystem::create_directories(DataPath(""));
        // Mounts made in a private namespace go with the process, however it ends.
        mounted_ = unshare(CLONE_NEWNS) == 0 &&
                   mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount("tmpfs", DataPath("").c_str(), "tmpfs", 0, "size=256k") == 0;
        if (!mounted_) GTEST_SKIP() << "Needs the right to mount a file system";
    }
    // MNT_DETACH lets the unmount succeed even if something still has a file open there. After a
    // skipped SetUp mounted_ is false, and the plain folder is left alone.
    void TearDown() override {
        Journey::TearDown();
        if (mounted_) umount2(DataPath("").c_str(), MNT_DETACH);
    }

    // Switches the mounted folder in place, so its files stay. The kernel refuses to make it
    // read-only while a file on it is open for writing, so call this with no app running. A failed
    // assertion leaves only this helper, not the test that called it.
    void SetReadOnly(bool readOnly) {
        ASSERT_EQ(
            mount(nullptr, DataPath("").c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr),
            0);
    }
    static App::VantleSettingsState& state() { return App::SettingsManager::instance->settings.state; }
    // The setting comes by reference so that the wait sees the app change it, while the copy keeps
    // the old value. It works in both directions, but the reference must stay valid until the wait
    // is over.
    void FlipInProfile(const std::string& control, const bool& setting) {
        const bool before = setting;
        ClickInPage(control);
        Await("the switch to flip", [&] { return setting != before; });
    }

private:
    bool mounted_ = false;
};

TEST_F(SmallDiskJourney, AFullDiskKeepsTheStoredSettingsAndTheNextSaveCatchesUp) {
    LaunchSignedIn();
    Click("Hud/SafeArea/Navbar/Buttons/Profile");
    AwaitPage("profile");
    // 1 << 20 is 1048576 bytes, four times the 256k of the file system. The write therefore fails
    // part of the way, and what did fit takes up the free space.
    std::ofstream(DataPath("filler")) << std::string(1 << 20, 'x');
    const std::string before = ContentOf(DataPath("settings.json"));

    FlipInProfile("#quick-photos", state().quickPhotoShots);
    EXPECT_GE(Logged("settings.json: No space left on device"), 1);
    // The failed save must not have cut short or emptied the file that was there.
    EXPECT_EQ(ContentOf(DataPath("settings.json")), before);

    std::filesystem::remove(DataPath("filler"));
    // Only this second switch is flipped with room on the disk, yet the restart below has to show
    // the first one too: a save has to carry the whole state, not just the latest change.
    FlipInProfile("#hd-mode", state().highDefinitionMode);
    Quit();
    Launch({"--permissions=grant"});
    AwaitStartup();
    EXPECT_TRUE(state().quickPhotoShots);
    EXPECT_TRUE(state().highDefinitionMode);
}

TEST_F(SmallDiskJourney, AnOlderInstallationRunsFromAReadOnlyFolderAndMovesOnceItCan) {
    // The account is made on the server first, so that the id and token in the old file are ones
    // it knows.
    const Json account = server.Control("create-account", {{"username", USER_NAME}});
    const std::string older = JsonText({{"_id", account.at("id")},
                                        {"username", USER_NAME},
                                        {"autoLoginToken", account.at("token")},
                                        {"onboardingFinished", true},
                                        {"tutorialFinished", true}});
    std::ofstream(DataPath("user.json")) << older;

    // The read-only run has to come first. The writable one moves the data out of user.json, after
    // which there would be no older installation left to start from.
    for (const bool readOnly : {true, false}) {
        SetReadOnly(readOnly);
        Launch({"--platform=ios", "--permissions=grant"});
        AwaitStartup();
        Quit();
        EXPECT_EQ(ContentOf(DataPath("user.json")), readOnly ? older : "");
        EXPECT_EQ(std::filesystem::exists(DataPath("settings.json")), !readOnly);
    }
    EXPECT_GE(Logged("settings.json: Read-only file system"), 1);
}

// The lock names a process on another machine, and nothing can be written to replace it. The app
// has to start all the same and say just once that it holds no lock.
TEST_F(SmallDiskJourney, AStaleLockInAFolderThatHasBecomeReadOnlyKeepsNoAppFromIt) {
    StoreSession();
    // Written before the folder turns read-only; the temporary stream closes its file at the end
    // of the statement, so the remount is not held up.
    std::ofstream(DataPath("running.lock")) << "4242\nvantle\nelsewhere\n";
    SetReadOnly(true);
    Launch({"--permissions=grant"});
    AwaitStartup();
    EXPECT_EQ(Logged("The data folder cannot be locked"), 1);
    Quit();
}

// The data folder is reached over FUSE, as a folder that another machine shares is over sshfs: the system's
// locks on its files are seen on this machine only.
class SharedFolderJourney : public Journey {
protected:
    void SetUp() override {
        std::filesystem::create_directories(DataPath(""));
        ASSERT_TRUE(shared_.isValid());
        // Mounts made in a private namespace go with the process, however it ends.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            GTEST_SKIP() << "Needs the right to mount a file system";
        // With -f bindfs stays in the foreground, so the child is the process that serves the
        // mount, and its exit can be noticed. It starts after unshare and so inherits the private
        // namespace, where its mount then lands.
        bindfs_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"bindfs", "-f", shared_.path().toStdString(), DataPath("")});
        // statfs also succeeds on the plain folder beneath, so only the file system type tells
        // that the mount is there. The wait ends as well when bindfs exits, which leads to the
        // skip with its error output.
        Await("the folder to be mounted", [&] {
            struct statfs status {};
            mounted_ = statfs(DataPath("").c_str(), &status) == 0 && status.f_type == FUSE_SUPER_MAGIC;
            return mounted_ || !bindfs_->Running();
        });
        if (!mounted_) GTEST_SKIP() << "Needs FUSE: " << bindfs_->finished().errors;
    }
    void TearDown() override {
        Journey::TearDown();
        // Unmounted while bindfs still serves it; a FUSE mount whose process has gone answers with
        // errors. Where SetUp skipped early there is no child, and the reset does nothing.
        if (mounted_) umount2(DataPath("").c_str(), MNT_DETACH);
        bindfs_.reset();
    }

private:
    QTemporaryDir shared_;
    std::unique_ptr<ChildProcess> bindfs_;
    bool mounted_ = false;
};

// A lock file as an app writes it: its process, program and host, one to a line.
std::string LockLines(qint64 pid, const std::string& program, const std::string& host) {
    return fmt::format("{}\n{}\n{}\n", pid, program, host);
}

// The same three lines in a folder on a local disk are taken over, as
// ALockThatNoLivingAppHoldsIsTakenOverAtOnce shows. Over FUSE a free system lock proves nothing
// about other machines, so the launch has to give up and leave the decision to the user.
TEST_F(SharedFolderJourney, TheLockOfAnAppOnAnotherMachineEndsALaunchAtOnceAndNamesTheFileToRemove) {
    const std::string lines = LockLines(4242, "vantle", "elsewhere");
    std::ofstream(DataPath("running.lock")) << lines;
    const Finished finished = RunToEnd(LaunchCommand(*this));
    EXPECT_EQ(finished.exitCode, 2);
    EXPECT_THAT(
        finished.errors,
        HasSubstr(fmt::format("is shared with the machine \"elsewhere\", where process 4242 may still run "
                              "an app on it; once no app runs there, its lock file \"{}\" may be removed",
                              DataPath("running.lock"))));
    EXPECT_EQ(std::ranges::count(finished.errors, '\n'), 1) << finished.errors;
    // The launch that gave up must leave the other app's lock as it found it.
    EXPECT_EQ(ContentOf(DataPath("running.lock")), lines);
}

using KeyServiceJourney = Journey;

TEST_F(KeyServiceJourney, ASessionResumesFromTheKeyringAndNoFileHoldsItsToken) {
    StoreSession();
    // Read before the app runs, since the app is to take the token out of this file.
    const std::string token =
        Json::parse(ContentOf(DataPath("settings.json")))["credentials"]["autoLoginToken"];
    Flags flags = StandardFlags();
    // Without this flag the app has no file for its credentials and has to turn to the keyring.
    std::erase_if(flags, [](const std::string& flag) { return flag.starts_with("--credentials-file"); });

    // The first run finds the token in settings.json, the second can only have it from the
    // keyring. The log is kept across both, so the count of finished start-ups equals the number
    // of the run.
    for (const int run : {1, 2}) {
        app = std::make_unique<Desktop::DesktopApp>(Desktop::ParseOptions(flags));
        Await("the end of start-up", [&] { return Logged("Total Startup Time") == run; });
        Quit();
        // Hidden files have to be asked for, or a token in a dot file would go unnoticed.
        for (QDirIterator file(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             file.hasNext();) {
            EXPECT_THAT(ContentOf(file.next().toStdString()), Not(HasSubstr(token)));
        }
    }
    EXPECT_EQ(Logged("key service"), 0);
}

using OneAppJourney = Journey;

TEST_F(OneAppJourney, AFolderIsFreeOnceItsAppHasDiedAndAnotherFolderHasAnAppOfItsOwn) {
    StoreSession();
    const std::string other = folder.filePath("other").toStdString();
    std::filesystem::create_directories(other);
    std::filesystem::copy_file(DataPath("settings.json"), other + "/settings.json");
    // Waits for start-up to end or for the child to die, so that a crash shows the child's own
    // errors instead of a wait that runs out. The child needs --verbose for the line to appear in
    // its output.
    const auto awaitApp = [&](ChildProcess& child) {
        Await("an app in another process", [&] {
            return !child.Running() ||
                   child.finished().errors.find("Total Startup Time") != std::string::npos;
        });
        EXPECT_TRUE(child.Running()) << child.finished().errors;
    };

    ChildProcess holder(LaunchCommand(*this, {"--verbose", "--permissions=grant"}));
    // Shares the server and the session with the holder but has its own folder and credentials
    // file, so both must be able to run at once.
    ChildProcess elsewhere({VANTLE_BINARY_DIR "/bin/vantle", "--server=" + server.address(),
                            "--data-dir=" + other, "--credentials-file=" + other + ".json", "--verbose",
                            "--permissions=grant"});
    awaitApp(holder);
    awaitApp(elsewhere);
    // It leaves its lock and its socket behind.
    holder.Kill();
    Await("the holder's end", [&] { return !holder.Running(); });

    Launch({"--permissions=grant"});
    AwaitStartup();
    // Now the app in this process holds the folder, so a further launch has to end with success
    // instead of running beside it.
    ChildProcess later(LaunchCommand(*this));
    Await("the later launch to end", [&] { return !later.Running(); });
    EXPECT_EQ(later.finished().exitCode, 0) << later.finished().errors;
}

TEST_F(OneAppJourney, ALockThatNoLivingAppHoldsIsTakenOverAtOnce) {
    StoreSession();
    const std::string here = QSysInfo::machineHostName().toStdString();
    // What a look at the process would take for a living app: a launch in a process namespace of its own
    // has the number that the crashed app had, and its program has the same name.
    const std::string ownProgram = std::filesystem::read_symlink("/proc/self/exe").filename();
    // In each case the file exists but no process has a system lock on it. The second names this
    // very test, which is alive under the right number, program and host, so a check of the
    // process alone would wrongly find the folder taken.
    const struct {
        std::string what, lines;
    } cases[] = {
        {"an app on another machine", LockLines(4242, "vantle", "elsewhere")},
        {"an app in a process namespace", LockLines(getpid(), ownProgram, here)},
        {"an app in a container", LockLines(1, "vantle", here) + "0123456789abcdef0123456789abcdef\n"},
    };
    const Flags command = LaunchCommand(*this, {"--verbose", "--permissions=grant"});
    for (const auto& [what, lines] : cases) {
        // Replaces whatever the launch of the previous case wrote.
        std::ofstream(DataPath("running.lock")) << lines;
        ChildProcess later(command);
        Await("the later launch to take the folder or end", [&] {
            return !later.Running() ||
                   later.finished().errors.find("Total Startup Time") != std::string::npos;
        });
        EXPECT_TRUE(later.Running()) << what << ": " << later.finished().errors;
        EXPECT_THAT(later.finished().errors, HasSubstr("has ended, so this app takes the folder over"))
            << what;
    }

    // A living app that holds the folder but does not answer keeps it, and is named.
    QLockFile held(QString::fromStdString(DataPath("running.lock")));
    // The file from the last case goes first, so that QLockFile makes its own, which names this
    // process and host. Those are what the message below must repeat.
    std::filesystem::remove(DataPath("running.lock"));
    ASSERT_TRUE(held.tryLock(0));
    ChildProcess later(command);
    const Finished& finished = later.AwaitEnd(2min);
    EXPECT_EQ(finished.exitCode, 2);
    EXPECT_THAT(finished.errors, HasSubstr(fmt::format("process {} on \"{}\" holds its lock file \"{}\"",
                                                       getpid(), here, DataPath("running.lock"))));
    EXPECT_EQ(std::ranges::count(finished.errors, '\n'), 1) << finished.errors;
}

// The line in which a later launch hands over its link.
QByteArray LinkLine(const QByteArray& link) {
    // Base64 from toBase64 contains no line break, so the added one marks the end of the link
    // whatever bytes the link has.
    return link.toBase64() + '\n';
}

// Sends a line over the socket, and waits for the answer. Empty when none came.
QByteArray AnswerTo(Journey& journey, const QString& socketPath, const QByteArray& line) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected()) return {};
    socket.write(line);
    // The app that answers runs in this process, so the wait goes through Await and not through a
    // blocking read. It also ends when the app hangs up, and readLine then returns nothing.
    journey.Await("the answer",
                  [&] { return socket.canReadLine() || socket.state() != QLocalSocket::ConnectedState; });
    return socket.readLine();
}

// Without a runtime folder of the user's own, as where its fallback in the temporary folder is not the
// user's, so that the app's socket is in the data folder, where a test finds it. Later launches inherit that.
class NoRuntimeFolderJourney : public Journey {
protected:
    // Without XDG_RUNTIME_DIR, Qt falls back to a folder named runtime- and the user's name in the
    // temporary folder. A plain file under that name blocks it, and the last assertion checks that
    // Qt found no other place.
    void SetUp() override {
        ASSERT_TRUE(shared_.isValid());
        const std::string fallback = std::string("runtime-") + getpwuid(geteuid())->pw_name;
        std::ofstream(shared_.filePath(QString::fromStdString(fallback)).toStdString());
        qputenv("TMPDIR", shared_.path().toLocal8Bit());
        qunsetenv("XDG_RUNTIME_DIR");
        ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), "");
    }
    void TearDown() override {
        Journey::TearDown();
        // A variable that was not set before is removed again, since leaving it empty would not be
        // the same to programs that read it.
        for (const auto& [name, value] : saved_) {
            value ? qputenv(name, *value) : qunsetenv(name);
        }
    }
    // The folder that every user may write in.
    QString shared() const { return shared_.path(); }

private:
    static std::optional<QByteArray> Saved(const char* name) {
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    // Filled when the fixture is constructed, which is before SetUp changes either variable.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_{
        {"TMPDIR", Saved("TMPDIR")}, {"XDG_RUNTIME_DIR", Saved("XDG_RUNTIME_DIR")}};
    QTemporaryDir shared_;
};

TEST_F(NoRuntimeFolderJourney, ALaterLaunchReachesTheRunningAppOverASocketOnlyWhereNoOtherMayWrite) {
    StoreSession();
    const struct {
        mode_t dataFolder;
        int exitCode;
        std::string errors;
    } cases[] = {
        {0700, 0, ""},
        {0775, 2, "no folder of this user's alone can hold the socket that would hand it the link"},
    };
    for (const auto& [mode, exitCode, errors] : cases) {
        // The mode has to be in place before the app starts, as it decides whether the app makes
        // its socket there. With 0775 the group may write in the folder, so there must be no
        // socket and the later launch fails. Failure messages print the mode in decimal: 448 for
        // 0700 and 509 for 0775.
        ASSERT_EQ(chmod(DataPath("").c_str(), mode), 0);
        Launch({"--permissions=grant"});
        AwaitStartup();
        ChildProcess later(LaunchCommand(*this, {"--open", "vantle://joinlayer?token=j0inNow"}));
        Await("the later launch to end", [&] { return !later.Running(); });
        EXPECT_EQ(later.finished().exitCode, exitCode) << mode << ": " << later.finished().errors;
        EXPECT_THAT(later.finished().errors, HasSubstr(errors)) << mode;
        if (exitCode == 0) AwaitPage("layers-join");
        EXPECT_EQ(std::filesystem::is_socket(DataPath("running.socket")), mode == 0700) << mode;
        // The app must not turn to the shared temporary folder for its socket in either case.
        for (const auto& entry : std::filesystem::directory_iterator(shared().toStdString())) {
            EXPECT_FALSE(entry.is_socket()) << entry.path();
        }
        Quit();
    }
}

TEST_F(NoRuntimeFolderJourney, OnlyATakenLinkIsAnsweredOkAndOneThatComesWhileTheAppEndsOpensInTheNextApp) {
    StoreSession();
    Flags flags = StandardFlags();
    flags.push_back("--permissions=grant");
    std::unique_ptr<Desktop::DataFolderClaim> claim = Desktop::DataFolderClaim::Take(DataPath(""));
    // The object stays where it is when the pointer moves into the app, so this reference remains
    // good until app.reset() below.
    Desktop::DataFolderClaim& claimed = *claim;
    app = std::make_unique<Desktop::DesktopApp>(Desktop::ParseOptions(flags), std::move(claim));
    AwaitStartup();
    const QString socketPath = QString::fromStdString(DataPath("running.socket"));
    // The first line is not Base64 at all; the second decodes well, but to text without a scheme.
    // Each has to be refused and add exactly one line to the log.
    for (const QByteArray& line : {QByteArray("not Base64!\n"), LinkLine("no/scheme")}) {
        const int before = Logged("not an absolute URL");
        EXPECT_EQ(AnswerTo(*this, socketPath, line), "refused\n") << line.toStdString();
        EXPECT_EQ(Logged("not an absolute URL"), before + 1) << line.toStdString();
    }

    // The app begins to quit after it has taken a connection, before the link on it has come.
    claimed.onLink = [this, taking = claimed.onLink](const std::string& link) {
        // The quit comes before the handler that was there, which the capture copied before it was
        // replaced. That handler thus meets the link with the app already ending, and the sender
        // has to be told so.
        app->Quit();
        return taking(link);
    };
    const QByteArray link = "vantle://joinlayer?token=j0inNow";
    EXPECT_EQ(AnswerTo(*this, socketPath, LinkLine(link)), "ending\n");

    ChildProcess later(
        LaunchCommand(*this, {"--verbose", "--permissions=grant", "--open", link.toStdString()}));
    Await("the app to end", [&] { return app->ended(); });
    // The later launch has to wait for the ending app, neither giving up nor counting its link as
    // delivered.
    EXPECT_TRUE(later.Running()) << later.finished().errors;
    // The app was given the claim, so it has to be gone before the waiting launch can have the
    // folder.
    app.reset();
    Await("the later launch to open the link or end", [&] {
        return !later.Running() || later.finished().errors.find("Layer join requested") != std::string::npos;
    });
    EXPECT_TRUE(later.Running()) << later.finished().errors;
}

// Listens where the app would, as that user: the peer of a connection is who called listen.
class Listener {
public:
    Listener(const std::string& path, uid_t user) : server_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The copy stops one byte short of the field, so the zeroed struct keeps its terminator.
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        // Bound before the user changes, since only the user of the data folder may write in it.
        if (bind(server_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("Cannot bind " + path);
        // The child shares the socket, so its call to listen counts for the parent's descriptor
        // too, while the parent keeps its own user. For the test's own user setuid changes
        // nothing, and both cases take the same path.
        const pid_t child = fork();
        // Only system calls there, since that process has but one of the test's threads.
        if (child == 0) _exit(setuid(user) == 0 && listen(server_, 4) == 0 ? 0 : 1);
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || status != 0)
            throw std::runtime_error("Cannot listen as another user");
        // Lets accept in Serve return at once when nobody waits. On Linux the accepted connection
        // does not inherit this, so reads on it still block until data or the end comes.
        fcntl(server_, F_SETFL, O_NONBLOCK);
    }
    ~Listener() { close(server_); }

    // Answers a connection that waits, once its line has come or it has closed.
    void Serve(std::string_view answer) {
        const int connection = accept(server_, nullptr, nullptr);
        if (connection < 0) return;
        std::string line;
        char buffer[4096];
        // The count starts at 1 just to enter the loop. A full line, a closed connection (0) or an
        // error (-1) ends it.
        for (ssize_t count = 1; count > 0 && !line.ends_with('\n');) {
            count = read(connection, buffer, sizeof buffer);
            if (count > 0) line.append(buffer, count);
        }
        // The peer may have gone already; without MSG_NOSIGNAL the signal for a broken pipe would
        // end the test.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(connection);
        // A connection that closed without sending a byte is recorded too, as an empty line, so
        // contact without a link can be told from no contact.
        sent.push_back(line);
    }

    // What each connection has sent.
    std::vector<std::string> sent;

private:
    int server_;
};

TEST_F(NoRuntimeFolderJourney, ALinkGoesOnlyToAProgramOfThisUser) {
    // It holds the folder.
    std::filesystem::create_directories(DataPath(""));
    QLockFile held(QString::fromStdString(DataPath("running.lock")));
    // With the lock held by the test, the launch finds the folder in use and looks for the socket
    // of its app.
    ASSERT_TRUE(held.tryLock(0));
    const QByteArray link = "vantle://befriend?token=fr1endMe";
    const struct {
        std::string what;
        uid_t user;
        std::string answer, message;
        std::vector<std::string> sent;
    } cases[] = {
        {"a program of another user", 65534, "ok\n", "runs as another user, so it is handed no link", {""}},
        {"an app that refuses the link",
         geteuid(),
         "refused\n",
         "refused the link",
         {LinkLine(link).toStdString()}},
    };
    std::vector<std::string> skipped;
    for (const auto& [what, user, answer, message, sent] : cases) {
        // Only root can become another user. The case is noted and the others still run, and the
        // skip is reported at the end.
        if (user != geteuid() && geteuid() != 0) {
            skipped.push_back(what);
            continue;
        }
        // Closing a socket does not remove its file, and bind fails on a path that exists.
        // Removing a file that is not there is no error.
        std::filesystem::remove(DataPath("running.socket"));
        Listener listener(DataPath("running.socket"), user);
        ChildProcess later(LaunchCommand(*this, {"--open", link.toStdString()}));
        // The condition itself plays the app: each look answers at most one waiting connection,
        // which the launch needs before it can end.
        Await("the later launch to end", [&] {
            listener.Serve(answer);
            return !later.Running();
        });
        listener.Serve(answer);  // a connection that came just before its end
        EXPECT_EQ(later.finished().exitCode, 2) << what;
        EXPECT_THAT(later.finished().errors, HasSubstr(message)) << what;
        EXPECT_EQ(listener.sent, sent) << what;
    }
    if (!skipped.empty()) GTEST_SKIP() << "Only root can listen as another user, for " << skipped.front();
}

}  // namespace
}  // namespace Vantle::Testing
