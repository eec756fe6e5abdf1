#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vantle::Desktop {

// What a lock file says of the app that wrote it.
struct LockOwner {
    qint64 pid = 0;
    QString program, host;
    QByteArray machineId;  // empty where it was not written

    bool operator==(const LockOwner&) const = default;
};

// Whether the folder may be taken from that lock's app once no process holds the system's lock on its file,
// on a file system of that type (statfs's f_type; none when it cannot be told). Those locks stay on each
// machine on a file system shared over a network, so there the lock of an app on another machine says
// nothing of its end.
bool MayTakeOver(const LockOwner& owner, std::optional<std::uint32_t> fileSystemType);

// One app for each data folder. The app that runs on a folder holds a lock file in it and listens on a local
// socket, in the user's runtime folder or else in the data folder, over which a later launch on the same
// folder hands over its app link instead of running a second app. Links go only to an app of the same user. A
// folder whose app has died is free again, wherever that app ran, except one shared over a network with the
// machine where it ran.
class DataFolderClaim {
public:
    // Makes the folder if it is missing. Throws when a running app holds it, an app on another machine may,
    // or it cannot be made.
    static std::unique_ptr<DataFolderClaim> Take(const std::string& dataFolder);
    // For a launch: takes the folder, or hands `link` (empty for none) to the app that holds it and returns
    // null once that app has taken it. Throws when it cannot be made, the app does not answer in time or
    // refuses the link, the link cannot be handed to it, or an app on another machine may hold it.
    static std::unique_ptr<DataFolderClaim> TakeOrHandOver(const std::string& dataFolder,
                                                           const std::string& link);

    DataFolderClaim(const DataFolderClaim&) = delete;
    DataFolderClaim& operator=(const DataFolderClaim&) = delete;
    ~DataFolderClaim();

    // From now on later launches wait until the folder is free, rather than hand their links to this app.
    void StopListening() { server_.close(); }

    // The link of a later launch: an absolute address, or empty when it brought none. On the main thread.
    // Returns whether the app has taken it; one that is ending takes none, and the later launch waits.
    std::function<bool(const std::string& link)> onLink;

    // Where another launch may come in between a takeover of a lock that no living app holds: once its lines
    // have been read, and once it has been removed, before this app locks the folder. Tests act there.
    enum class TakeOverStep { LinesRead, LockRemoved };
    static inline std::function<void(TakeOverStep)> atTakeOverStep;

private:
    explicit DataFolderClaim(const std::string& dataFolder);
    // False while another process that is alive holds the folder.
    bool TryTake();
    // After TryTake failed: takes the folder when no process holds its lock any more. True as well when the
    // lock cannot be taken away, as TryTake.
    bool TryTakeOver();
    // Who holds the folder, for a message.
    std::string Holder() const;
    // None while the lock's lines cannot be read.
    std::optional<LockOwner> Owner() const;
    void Listen();
    void Serve(QLocalSocket& connection);
    // None when what came could not be decoded. Returns the answer.
    const char* Deliver(const std::optional<QString>& link);

    std::string folder_;  // with links resolved
    QString serverName_;
    QLockFile lock_;
    QLocalServer server_;
};

}  // namespace Vantle::Desktop
