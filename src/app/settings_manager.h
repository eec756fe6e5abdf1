#pragma once

#include <string>
#include <string_view>

#include "app/vantle_settings.h"
#include "engine/component.h"

namespace Vantle::App {

// Keeps the settings between runs: the secrets in the protected store, the rest in "settings.json".
// Whoever changes a value calls Save.
class SettingsManager : public Component {
public:
    static inline Handle<SettingsManager> instance;

    // A storage error is logged and gives false; the settings in memory stay as they are.
    bool Load();
    bool Save();
    void Reset() { settings.Reset(); }

    VantleSettings settings;
    bool detailedLogging = false;
    std::string settingsFilePath;
    std::string userFilePath;  // of versions up to 1.19

private:
    void WhenWoken() override;
    Json ReadUserFile();
    void TakeSecretsLeftInUserFile();
    bool UserFileIsOfCurrentUser() const;
    void DeleteUserFile();
    void MergeSecrets();
    bool StoreSecrets();
    void Migrate(std::optional<std::string> previousVersion, const std::string& currentVersion);

    // The user id in the older file, from its reading until its deletion.
    std::optional<std::string> userFileOwner_;
    bool loadFailed_ = false;
};

}  // namespace Vantle::App
