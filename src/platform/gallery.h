#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/port.h"

namespace Vantle::inline Platform {

class Gallery : public Port {
public:
    // Gets no path when the user cancels.
    using Picked = std::function<void(std::optional<std::string> path)>;

    virtual void PickImage(const std::string& title, const std::string& mimeFilter, Picked picked) = 0;
    virtual void PickVideo(const std::string& title, const std::string& mimeFilter, Picked picked) = 0;
    virtual void RequestWritePermission(std::function<void(bool granted)> answered) = 0;
    // The file has to stay until `done` has run.
    virtual void SaveToAlbum(const std::optional<std::string>& album, const std::string& path,
                             std::function<void(bool saved)> done) = 0;
};

}  // namespace Vantle::inline Platform
