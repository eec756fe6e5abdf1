#pragma once

#include <string_view>

namespace Vantle::Layers {

// The information lines of all layer classes, under the layers manager's switch.
void LogLayers(std::string_view className, std::string_view method, std::string_view message);

}  // namespace Vantle::Layers
