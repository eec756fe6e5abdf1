#pragma once

#include "platform/files.h"

namespace Vantle::Desktop {

// Makes the data folder, for its owner only, when it is missing, and returns it with links resolved. Throws
// FileError when it cannot.
std::string MakeDataFolder(const std::string& dataFolder);

class DiskFiles : public Files {
public:
    // Makes the data folder as MakeDataFolder does.
    explicit DiskFiles(const std::string& dataFolder);

    std::string persistentDataFolder() const override { return dataFolder_; }
    // Not the process's: queued recordings lie there, and must be found wherever the next run is started.
    std::string workingFolder() const override { return dataFolder_; }
    std::string desktopFolder() const override;

    std::optional<std::int64_t> Length(const std::string& path) const override;
    std::string Read(const std::string& path) const override;
    void Write(const std::string& path, std::string_view bytes) override;
    // The same for a file that nobody but its owner may read, not even while it is being written.
    void WriteOwnerOnly(const std::string& path, std::string_view bytes);
    void Copy(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    void CreateFolders(const std::string& path) override;

private:
    std::string dataFolder_;  // absolute, with links resolved
};

}  // namespace Vantle::Desktop
