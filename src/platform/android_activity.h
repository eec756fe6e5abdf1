#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/port.h"

namespace Vantle::inline Platform {

// The app's native Android side.
class AndroidActivity : public Port {
public:
    using Argument = std::variant<std::string, std::vector<std::string>>;

    // Throws when the app has no activity, as anywhere but on Android.
    virtual void Find() = 0;
    virtual void Call(const std::string& method, const std::vector<Argument>& arguments) = 0;
    // Makes an object of a native class and calls one method of it. Throws when that fails.
    virtual void CallOnNew(const std::string& className, const std::string& method) = 0;
};

}  // namespace Vantle::inline Platform
