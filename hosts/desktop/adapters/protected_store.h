/*
 * Picks the store for protected values: the credentials file if the options name one, otherwise a
 * keychain store that is given the persistent data folder.
 */
#pragma once

#include <memory>

#include "adapters/file_store.h"
#include "adapters/keychain_store.h"
#include "options.h"

namespace Vantle::Desktop {

inline std::unique_ptr<KeyValueStore> OpenProtectedStore(const Options& options, DiskFiles& files) {
    if (options.credentialsFile) return std::make_unique<FileStore>(files, *options.credentialsFile);
    return std::make_unique<KeychainStore>(files.persistentDataFolder());
}

}  // namespace Vantle::Desktop
