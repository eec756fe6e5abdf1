#pragma once

#include <string>
#include <vector>

#include "platform/port.h"

namespace Vantle::inline Platform {

// A text of the string tables, by its id.
struct LocalizedText {
    std::string id;
    bool operator==(const LocalizedText&) const = default;
};

class Texts : public Port {
public:
    virtual bool initialized() const = 0;
    virtual std::vector<std::string> availableLocales() const = 0;
    virtual std::string selectedLocale() const = 0;
    virtual void SelectLocale(const std::string& code) = 0;
    // In the selected locale. A placeholder is written "{0}".
    virtual std::string Get(const LocalizedText& text) const = 0;
};

}  // namespace Vantle::inline Platform
