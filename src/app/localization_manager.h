#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/json.h"

namespace Vantle::Localization {

// Chooses the locale of the app's own texts: the user's language, or else the device's.
class LocalizationManager : public Component {
public:
    static inline Handle<LocalizationManager> instance;

    std::string GetSystemLanguageCode() const;
    // Does nothing once a locale has been chosen.
    void SetDefaultLanguage();
    Routine SetLocale(std::optional<std::string> language);
    void OnOwnUserChanged(const Json& changedFields, const Json& clearedFields);

private:
    void WhenWoken() override { instance = this; }
    void WhenStarted() override;

    std::optional<RoutineHandle> localeRoutine_;
};

}  // namespace Vantle::Localization
