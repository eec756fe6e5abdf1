#include "adapters/file_store.h"

#include "engine/log.h"

namespace Vantle::Desktop {

FileStore::FileStore(DiskFiles& files, std::string path) : files_(files), path_(std::move(path)) {
    // An empty file is what a script gets when it asks for a temporary one.
    if (files_.Length(path_).value_or(0) == 0) return;
    try {
        auto stored = ParseJson(files_.Read(path_));
        if (!stored || !stored->is_object()) throw FileError(path_ + " holds no JSON object");
        values_ = std::move(*stored);
    } catch (const FileError& error) {
        EngineLog::Warning(error.what());
    }
}

bool FileStore::Set(const std::string& key, const std::string& value) {
    unsaved_ |= Get(key) != value;
    values_[key] = value;
    return Flush();
}

bool FileStore::Remove(const std::string& key) {
    unsaved_ |= values_.erase(key) > 0;
    return Flush();
}

bool FileStore::Flush() {
    if (!unsaved_) return true;
    try {
        files_.WriteOwnerOnly(path_, JsonText(values_, 2));
        unsaved_ = failing_ = false;
    } catch (const FileError& error) {
        if (!std::exchange(failing_, true)) EngineLog::Error(error.what());
    }
    return !unsaved_;
}

}  // namespace Vantle::Desktop
