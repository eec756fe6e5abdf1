#include "adapters/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

namespace Vantle::Desktop {
namespace {

namespace fs = std::filesystem;

constexpr mode_t ORDINARY = 0666, OWNER_ONLY = 0600;

[[noreturn]] void Fail(const std::string& action, const std::string& path,
                       std::error_code error = {errno, std::generic_category()}) {
    throw FileError("Cannot " + action + " " + path + ": " + error.message());
}

struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    const int number;
};

using Sink = std::function<void(std::string_view bytes)>;

void ReadInto(const std::string& path, const Sink& sink) {
    // Without waiting, in case it is a pipe.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file.number < 0 || fstat(file.number, &status) != 0) Fail("read", path);
    if (!S_ISREG(status.st_mode)) throw FileError("Cannot read " + path + ": Not a regular file");

    std::vector<char> buffer(256 << 10);
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.number, buffer.data(), buffer.size()))) {
        if (count < 0) Fail("read", path);
        sink({buffer.data(), static_cast<std::size_t>(count)});
    }
}

// Fills a temporary file, flushes it and renames it.
void Replace(const std::string& path, mode_t mode, const std::function<void(const Sink&)>& fill) {
    // A fixed name, so that what a crash leaves behind goes with the next write.
    const std::string temporary = path + ".tmp";
    unlink(temporary.c_str());
    const Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (file.number < 0) Fail("write", path);
    try {
        fill([&](std::string_view bytes) {
            while (!bytes.empty()) {
                const ssize_t count = TEMP_FAILURE_RETRY(write(file.number, bytes.data(), bytes.size()));
                if (count < 0) Fail("write", path);
                bytes.remove_prefix(count);
            }
        });
        if (fsync(file.number) != 0 || rename(temporary.c_str(), path.c_str()) != 0) Fail("write", path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    // The rename lasts only once the folder is flushed. Not every file system can do that.
    const Descriptor folder(
        open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.number >= 0) fsync(folder.number);
}

}  // namespace

std::string MakeDataFolder(const std::string& dataFolder) {
    std::error_code error;
    if (fs::create_directories(dataFolder, error)) chmod(dataFolder.c_str(), S_IRWXU);
    std::string made;
    if (!error) made = fs::canonical(dataFolder, error);
    if (error) Fail("create the data folder", dataFolder, error);
    return made;
}

DiskFiles::DiskFiles(const std::string& dataFolder) : dataFolder_(MakeDataFolder(dataFolder)) {}

std::string DiskFiles::desktopFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
}

std::optional<std::int64_t> DiskFiles::Length(const std::string& path) const {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_size;
}

std::string DiskFiles::Read(const std::string& path) const {
    std::string content;
    ReadInto(path, [&](std::string_view bytes) { content += bytes; });
    return content;
}

void DiskFiles::Write(const std::string& path, std::string_view bytes) {
    Replace(path, ORDINARY, [&](const Sink& sink) { sink(bytes); });
}

void DiskFiles::WriteOwnerOnly(const std::string& path, std::string_view bytes) {
    Replace(path, OWNER_ONLY, [&](const Sink& sink) { sink(bytes); });
}

void DiskFiles::Copy(const std::string& from, const std::string& to) {
    Replace(to, ORDINARY, [&](const Sink& sink) { ReadInto(from, sink); });
}

void DiskFiles::Delete(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void DiskFiles::CreateFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail("create", path, error);
}

}  // namespace Vantle::Desktop
