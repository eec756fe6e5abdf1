#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vantle::Desktop {

// One app for each data folder. The app that runs on a folder holds a lock file in it and listens on a local
// socket, in the user's runtime folder or else in the data folder, over which a later launch on the same
// folder hands over its app link instead of running a second app. Links go only to an app of the same user. A
// folder whose app has died is free again, wherever that app ran.
class DataFolderClaim {
public:
    // Makes the folder if it is missing. Throws when a running app holds it, or it cannot be made.
    static std::unique_ptr<DataFolderClaim> Take(const std::string& dataFolder);
    // For a launch: takes the folder, or hands `link` (empty for none) to the app that holds it and returns
    // null once that app has taken it. Throws when it cannot be made, the app does not answer in time or
    // refuses the link, or the link cannot be handed to it.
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

private:
    explicit DataFolderClaim(const std::string& dataFolder);
    // False while another process that is alive holds the folder.
    bool TryTake();
    // After TryTake failed: takes the folder when no process holds its lock any more. True as well when the
    // lock cannot be taken away, as TryTake.
    bool TryTakeOver();
    // Who holds the folder, for a message.
    std::string Holder() const;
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
