/*
 * Makes random secrets as text, each from 32 random bytes.
 */
#pragma once

#include <string>

#include "platform/crypto.h"

namespace Vantle::Util {

struct Cryptography {
    static std::string RandomSecret() { return Base64(RandomBytes(32)); }
};

}  // namespace Vantle::Util
