#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/port.h"

namespace Vantle::inline Platform {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Answers at once. Reading and changing throw FileError when they fail.
class Files : public Port {
public:
    virtual std::string persistentDataFolder() const = 0;
    virtual std::string workingFolder() const = 0;
    virtual std::string desktopFolder() const = 0;

    // None when there is no such file.
    virtual std::optional<std::int64_t> Length(const std::string& path) const = 0;
    virtual std::string Read(const std::string& path) const = 0;
    // All or nothing: a write that is cut short leaves the previous content.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    // All or nothing as well.
    virtual void Copy(const std::string& from, const std::string& to) = 0;
    // A file that does not exist counts as deleted.
    virtual void Delete(const std::string& path) = 0;
    virtual void CreateFolders(const std::string& path) = 0;

    bool Exists(const std::string& path) const { return Length(path).has_value(); }
    std::string DataPath(const std::string& fileName) const {
        return persistentDataFolder() + "/" + fileName;
    }
};

}  // namespace Vantle::inline Platform
