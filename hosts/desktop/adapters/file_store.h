#pragma once

#include "adapters/disk_files.h"
#include "engine/json.h"
#include "platform/key_value_store.h"

namespace Vantle::Desktop {

// Keys and values in one JSON file that only its owner may read.
class FileStore : public KeyValueStore {
public:
    // A file that cannot be read counts as empty, with a warning.
    FileStore(DiskFiles& files, std::string path);

    std::optional<std::string> Get(const std::string& key) const override {
        return AsString(At(values_, key));
    }
    bool Set(const std::string& key, const std::string& value) override;
    bool Remove(const std::string& key) override;

private:
    bool Flush();

    DiskFiles& files_;
    std::string path_;
    Json values_ = Json::object();
    bool unsaved_ = false;
    bool failing_ = false;
};

}  // namespace Vantle::Desktop
