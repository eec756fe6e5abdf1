#pragma once

#include <string>
#include <string_view>

namespace Vantle::Util {

// A route, an address, a script or a page message, fit for the log: the tokens in it are left out.
std::string WithoutSecrets(std::string_view text);

}  // namespace Vantle::Util
