#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Vantle::inline Platform {

// From a cryptographically secure source.
std::string RandomBytes(std::size_t count);
// 36 characters: lower-case hexadecimal digits and four hyphens.
std::string NewGuid();
// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
std::string Base64(std::string_view bytes);

}  // namespace Vantle::inline Platform
