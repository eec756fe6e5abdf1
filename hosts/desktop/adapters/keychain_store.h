#pragma once

#include <map>

#include "platform/key_value_store.h"

namespace Vantle::Desktop {

// The system's key service. Each entry is read once and written only when it changes; the caller waits
// for that, so that it knows whether a secret is safe. Without a service the values last for this run.
class KeychainStore : public KeyValueStore {
public:
    // Each data folder has entries of its own.
    explicit KeychainStore(const std::string& dataFolder) : service_("Vantle (" + dataFolder + ")") {}

    std::optional<std::string> Get(const std::string& key) const override { return EntryOf(key).value; }
    bool Set(const std::string& key, const std::string& value) override { return Store(key, value); }
    bool Remove(const std::string& key) override { return Store(key, std::nullopt); }

private:
    struct Entry {
        std::optional<std::string> value;
        bool saved = true;
    };

    Entry& EntryOf(const std::string& key) const;
    bool Store(const std::string& key, const std::optional<std::string>& value);
    void Warn(const std::string& reason) const;

    std::string service_;
    mutable std::map<std::string, Entry> entries_;
    mutable bool unavailable_ = false;
    mutable bool warned_ = false;
};

}  // namespace Vantle::Desktop
