/*
 * Keeps files and key-value pairs in maps, so tests run without touching the disk and can seed or
 * inspect the contents directly. Switches make reading fail, space run out or the store report
 * that it is not durable. Paths are plain keys: they are not normalized, and writing does not
 * require the folder to have been created.
 */
#pragma once

#include <limits>
#include <map>
#include <set>

#include "platform/files.h"
#include "platform/key_value_store.h"

namespace Vantle::Testing {

class FakeFiles : public Files {
public:
    std::string persistentDataFolder() const override { return "/data"; }
    std::string workingFolder() const override { return "/current"; }
    std::string desktopFolder() const override { return "/desktop"; }

    std::optional<std::int64_t> Length(const std::string& path) const override {
        if (!contents.contains(path)) return std::nullopt;
        return static_cast<std::int64_t>(contents.at(path).size());
    }
    std::string Read(const std::string& path) const override {
        if (readsFail || !contents.contains(path)) throw FileError("Cannot read " + path);
        return contents.at(path);
    }
    void Write(const std::string& path, std::string_view bytes) override {
        // The check precedes every change, so a failed write leaves the old contents and count
        // intact. With 10 bytes free, writing 4 leaves 6, and then writing 8 throws.
        if (bytes.size() > bytesUntilFull) throw FileError("No space left for " + path);
        // Counts down what is written in total: overwriting or deleting a file gives no space
        // back.
        bytesUntilFull -= bytes.size();
        contents[path] = bytes;
        ++writes[path];
    }
    // Built on `Read` and `Write`, so `readsFail` and the space limit apply, and the copy counts
    // as a write to the target.
    void Copy(const std::string& from, const std::string& to) override { Write(to, Read(from)); }
    void Delete(const std::string& path) override { contents.erase(path); }
    void CreateFolders(const std::string& path) override { folders.insert(path); }

    static constexpr std::size_t UNLIMITED = std::numeric_limits<std::size_t>::max();
    std::map<std::string, std::string> contents;
    std::map<std::string, int> writes;
    std::set<std::string> folders;
    std::size_t bytesUntilFull = UNLIMITED;
    bool readsFail = false;
};

class FakeKeyValueStore : public KeyValueStore {
public:
    std::optional<std::string> Get(const std::string& key) const override {
        return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
    }
    bool Set(const std::string& key, const std::string& value) override {
        values[key] = value;
        // The value is stored in either case; the result only tells whether it would outlast a
        // restart.
        return durable;
    }
    bool Remove(const std::string& key) override {
        values.erase(key);
        return durable;
    }

    std::map<std::string, std::string> values;
    bool durable = true;  // when not, a restart forgets everything
};

}  // namespace Vantle::Testing
