#include "data_folder_claim.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <chrono>
#include <thread>

#include "adapters/disk_files.h"
#include "engine/log.h"

namespace Vantle::Desktop {

namespace {

using namespace std::chrono_literals;

// Long enough for an app that is still starting on a busy machine.
constexpr auto ANSWER_TIME = 30s;
constexpr auto RETRY_INTERVAL = 50ms;
// Far more than any app link; what is longer is not taken in.
constexpr qint64 MAX_LINE_BYTES = 64 << 10;
// What the app answers to a link: whether it has taken it.
constexpr char TAKEN[] = "ok\n";
constexpr char REFUSED[] = "refused\n";
// An app that is ending takes no link, since no frame might come to handle it.
constexpr char ENDING[] = "ending\n";

// Only this user may write in the folder.
bool OwnFolder(const std::string& folder) {
    struct stat status {};
    return stat(folder.c_str(), &status) == 0 && status.st_uid == geteuid() &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The socket's path, in a folder that only this user may write in, so that nobody else can listen there
// first: the user's runtime folder, or else the data folder. Empty when neither will do.
QString ServerNameFor(const std::string& canonicalFolder) {
    // A socket's path is limited to about 100 bytes, so in the runtime folder a data folder goes by a digest.
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(canonicalFolder), QCryptographicHash::Sha256);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString candidates[] = {
        runtime.isEmpty() ? QString()
                          : QDir(runtime).filePath("vantle-" + QString::fromLatin1(digest.toHex().left(32))),
        OwnFolder(canonicalFolder) ? QDir(QString::fromStdString(canonicalFolder)).filePath("running.socket")
                                   : QString(),
    };
    for (const QString& path : candidates) {
        if (!path.isEmpty() && QFile::encodeName(path).size() < qsizetype(sizeof(sockaddr_un::sun_path)))
            return path;
    }
    return {};
}

// A link may hold an invitation, so it goes only to a program of this user.
bool RunsAsThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t length = sizeof peer;
    const int descriptor = static_cast<int>(socket.socketDescriptor());
    return getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == geteuid();
}

int MillisecondsLeft(const QDeadlineTimer& deadline) {
    return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

enum class Answer { None, Taken, Refused, Ending, Stranger };

// None when no app listens there, or it did not answer in time.
Answer HandOver(const QString& serverName, const std::string& link, const QDeadlineTimer& deadline) {
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(MillisecondsLeft(deadline))) return Answer::None;
    if (!RunsAsThisUser(socket)) return Answer::Stranger;
    // In Base64, since the link could hold a line break.
    socket.write(QByteArray::fromStdString(link).toBase64() + '\n');
    if (!socket.waitForBytesWritten(MillisecondsLeft(deadline))) return Answer::None;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(MillisecondsLeft(deadline))) return Answer::None;
    }
    const QByteArray answer = socket.readLine();
    return answer == TAKEN     ? Answer::Taken
           : answer == REFUSED ? Answer::Refused
           : answer == ENDING  ? Answer::Ending
                               : Answer::None;
}

// True only when no process holds the system's lock on the file. It is opened for reading only, since the
// folder may have become read-only.
bool NobodyHolds(const QString& lockFile) {
    const int file = open(QFile::encodeName(lockFile).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    // Shared, since an exclusive one needs the file open for writing on NFS. It still conflicts with the
    // exclusive lock of a living app.
    const bool free = flock(file, LOCK_SH | LOCK_NB) == 0;
    close(file);
    return free;
}

// The file systems that several machines may share, whose locks may stay on each machine: FUSE ones such as
// sshfs, NFS mounted without its lock service, and SMB before Linux 5.5, among others.
bool SharedOverANetwork(std::uint32_t fileSystemType) {
    constexpr std::uint32_t shared[] = {FUSE_SUPER_MAGIC, NFS_SUPER_MAGIC,  SMB_SUPER_MAGIC,
                                        SMB2_SUPER_MAGIC, CIFS_SUPER_MAGIC, AFS_SUPER_MAGIC,
                                        AFS_FS_MAGIC,     V9FS_MAGIC,       CEPH_SUPER_MAGIC};
    return std::ranges::find(shared, fileSystemType) != std::end(shared);
}

std::optional<std::uint32_t> FileSystemType(const std::string& folder) {
    struct statfs status {};
    if (statfs(folder.c_str(), &status) != 0) return std::nullopt;
    return static_cast<std::uint32_t>(status.f_type);
}

void Step(DataFolderClaim::TakeOverStep step) {
    if (DataFolderClaim::atTakeOverStep) DataFolderClaim::atTakeOverStep(step);
}

void WarnUnlocked() {
    EngineLog::Warning("The data folder cannot be locked, so that other launches on it may run as well");
}

}  // namespace

bool MayTakeOver(const LockOwner& owner, std::optional<std::uint32_t> fileSystemType) {
    // As Qt tells its own machine: by its host name, and by its machine id where the lock holds one.
    const bool thisMachine = (owner.host.isEmpty() || owner.host == QSysInfo::machineHostName()) &&
                             (owner.machineId.isEmpty() || owner.machineId == QSysInfo::machineUniqueId());
    return thisMachine || (fileSystemType && !SharedOverANetwork(*fileSystemType));
}

DataFolderClaim::DataFolderClaim(const std::string& dataFolder)
    : folder_(MakeDataFolder(dataFolder)),
      serverName_(ServerNameFor(folder_)),
      lock_(QDir(QString::fromStdString(folder_)).filePath("running.lock")) {
    // Only the lock of a process that has died is stale, however long its app has been running.
    lock_.setStaleLockTime(0);
}

DataFolderClaim::~DataFolderClaim() = default;

std::unique_ptr<DataFolderClaim> DataFolderClaim::Take(const std::string& dataFolder) {
    std::unique_ptr<DataFolderClaim> claim(new DataFolderClaim(dataFolder));
    if (!claim->TryTake() && !claim->TryTakeOver())
        throw std::runtime_error(fmt::format("another app runs on the data folder \"{}\"", dataFolder));
    return claim;
}

std::unique_ptr<DataFolderClaim> DataFolderClaim::TakeOrHandOver(const std::string& dataFolder,
                                                                 const std::string& link) {
    std::unique_ptr<DataFolderClaim> claim(new DataFolderClaim(dataFolder));
    const QDeadlineTimer deadline(ANSWER_TIME);
    // The app that holds the folder may still be starting, and not listen yet, or be ending.
    while (!claim->TryTake()) {
        const QString& serverName = claim->serverName_;
        const Answer answer = serverName.isEmpty() ? Answer::None : HandOver(serverName, link, deadline);
        if (answer == Answer::Taken) return nullptr;
        if (answer == Answer::Refused) {
            throw std::runtime_error(
                fmt::format("the app that runs on the data folder \"{}\" refused the link", dataFolder));
        }
        if (answer == Answer::Stranger) {
            throw std::runtime_error(fmt::format(
                "the program that listens on \"{}\" runs as another user, so it is handed no link",
                serverName.toStdString()));
        }
        if (claim->TryTakeOver()) break;
        if (serverName.isEmpty()) {
            throw std::runtime_error(fmt::format(
                "an app runs on the data folder \"{}\", and no folder of this user's alone can hold the "
                "socket that would hand it the link",
                dataFolder));
        }
        if (deadline.hasExpired()) {
            throw std::runtime_error(
                fmt::format("the app that runs on the data folder \"{}\" does not answer; {}", dataFolder,
                            claim->Holder()));
        }
        std::this_thread::sleep_for(RETRY_INTERVAL);
    }
    return claim;
}

bool DataFolderClaim::TryTake() {
    if (lock_.tryLock(0)) {
        Listen();
        return true;
    }
    if (lock_.error() == QLockFile::LockFailedError) return false;
    // A read-only folder, say. The app runs on it as it did before there were claims.
    WarnUnlocked();
    return true;
}

bool DataFolderClaim::TryTakeOver() {
    // Qt takes a lock for stale only where the process that wrote it is gone from this machine. But an app
    // on another machine, or in a process namespace of its own, where every launch has the same number,
    // leaves one that looks alive. Its app held the system's lock on the file for as long as it lived.
    // A starting app writes its lines only once it holds the system's lock.
    const std::optional<LockOwner> owner = Owner();
    if (!owner) return false;
    if (!MayTakeOver(*owner, FileSystemType(folder_))) {
        throw std::runtime_error(fmt::format(
            "the data folder \"{}\" is shared with the machine \"{}\", where process {} may still run an app "
            "on it; once no app runs there, its lock file \"{}\" may be removed",
            folder_, owner->host.toStdString(), owner->pid, lock_.fileName().toStdString()));
    }
    Step(TakeOverStep::LinesRead);
    // The name under which Qt keeps two removals of a stale lock apart, so that neither removes the lock
    // that the other has just taken.
    QLockFile removal(lock_.fileName() + ".rmlock");
    if (removal.tryLock(0)) {
        // Another launch may have taken the folder over meanwhile, and not yet hold the system's lock on the
        // file it has made: only the lock that was read may go.
        if (Owner() != owner || !lock_.removeStaleLockFile()) return false;
        Step(TakeOverStep::LockRemoved);
        EngineLog::Warning(
            fmt::format("The app that locked the data folder, process {} on \"{}\", has ended, so this app "
                        "takes the folder over",
                        owner->pid, owner->host.toStdString()));
        // `removal` is held until this app holds the folder, so that no other removal comes in between.
        return TryTake();
    }
    // A stale lock in a folder that has become read-only stays, and holds back nobody.
    if (removal.error() != QLockFile::PermissionError || !NobodyHolds(lock_.fileName())) return false;
    WarnUnlocked();
    return true;
}

std::optional<LockOwner> DataFolderClaim::Owner() const {
    // In one read, so that the lines are of one file. Each line that counts must be whole: a lock may be
    // read while it is written.
    QFile file(lock_.fileName());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    if (lines.size() < 4) return std::nullopt;
    LockOwner owner{.program = QString::fromUtf8(lines[1]), .host = QString::fromUtf8(lines[2])};
    bool number = false;
    owner.pid = lines[0].toLongLong(&number);
    if (!number || owner.pid <= 0) return std::nullopt;
    if (lines.size() > 4) owner.machineId = lines[3];
    return owner;
}

std::string DataFolderClaim::Holder() const {
    const std::optional<LockOwner> owner = Owner();
    if (!owner) return fmt::format("its lock file \"{}\" cannot be read", lock_.fileName().toStdString());
    return fmt::format("process {} on \"{}\" holds its lock file \"{}\"", owner->pid,
                       owner->host.toStdString(), lock_.fileName().toStdString());
}

void DataFolderClaim::Listen() {
    if (serverName_.isEmpty()) {
        EngineLog::Error(
            "Later launches on the data folder cannot reach this app: no folder of this user's alone can "
            "hold "
            "its socket");
        return;
    }
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // What an app that died has left behind. Only the holder of the lock may take it away.
    QLocalServer::removeServer(serverName_);
    if (!server_.listen(serverName_)) {
        EngineLog::Error("Later launches on the data folder cannot reach this app: " +
                         server_.errorString().toStdString());
        return;
    }
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        while (QLocalSocket* connection = server_.nextPendingConnection()) Serve(*connection);
    });
}

void DataFolderClaim::Serve(QLocalSocket& connection) {
    connection.setReadBufferSize(MAX_LINE_BYTES);
    QObject::connect(&connection, &QLocalSocket::disconnected, &connection, &QObject::deleteLater);
    QObject::connect(&connection, &QLocalSocket::readyRead, &connection, [this, &connection] {
        if (!connection.canReadLine()) {
            if (connection.bytesAvailable() >= MAX_LINE_BYTES) {
                EngineLog::Error("A later launch handed over a link that is too long");
                connection.abort();
            }
            return;
        }
        const auto decoded = QByteArray::fromBase64Encoding(connection.readLine().chopped(1),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        connection.write(Deliver(decoded ? QString::fromUtf8(*decoded) : std::optional<QString>()));
        connection.disconnectFromServer();
    });
}

const char* DataFolderClaim::Deliver(const std::optional<QString>& link) {
    // It may hold an invitation token, so it is not repeated.
    if (!link || (!link->isEmpty() && QUrl(*link).isRelative())) {
        EngineLog::Error("A later launch handed over a link that is not an absolute URL");
        return REFUSED;
    }
    // A connection may have come just before StopListening.
    return server_.isListening() && onLink && onLink(link->toStdString()) ? TAKEN : ENDING;
}

}  // namespace Vantle::Desktop
