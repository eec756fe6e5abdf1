#include "app/settings_manager.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "platform/ports.h"
#include "users/user_manager.h"

namespace Vantle::App {
namespace {

constexpr auto LAST_VERSION_WITH_USER_FILE = "1.19";
constexpr int INDENT = 2;

struct Secret {
    const char* entry;
    std::string LoginCredentials::*field;
};
constexpr Secret SECRETS[] = {
    {"credentials.digest", &LoginCredentials::digest},
    {"credentials.autoLoginToken", &LoginCredentials::autoLoginToken},
    {"credentials.serverApiToken", &LoginCredentials::serverApiToken},
    {"credentials.httpAuthToken", &LoginCredentials::httpAuthToken},
};

std::string Line(std::string_view method, std::string_view message) {
    return fmt::format("Vantle -> SettingsManager.{}: {}", method, message);
}

Json ReadObject(const Files& files, const std::string& path) {
    auto parsed = ParseJson(files.Read(path));
    if (parsed && parsed->is_object()) return std::move(*parsed);
    EngineLog::Warning(Line("Load", path + " holds no JSON object; the defaults apply"));
    return Json::object();
}

}  // namespace

void SettingsManager::WhenWoken() {
    instance = this;
    settingsFilePath = ports().files.DataPath("settings.json");
    userFilePath = ports().files.DataPath("user.json");
}

bool SettingsManager::Load() {
    try {
        if (ports().files.Exists(settingsFilePath)) {
            settings.setJson(ReadObject(ports().files, settingsFilePath));
        } else if (ports().files.Exists(userFilePath)) {
            ReadUserFile();
        } else {
            return true;
        }
    } catch (const FileError& error) {
        EngineLog::Error(Line("Load", error.what()));
        loadFailed_ = true;
        return false;
    }
    MergeSecrets();
    Migrate(settings.version, ports().device.info().appVersion);
    if (const auto users = Users::UserManager::instance) users->PrepareLoadedUser(settings.user);
    return !userFileRead_ || Save();
}

bool SettingsManager::Save() {
    if (detailedLogging) EngineLog::Info(Line("Save", ""));
    // What could not be read may be intact. Only a new sign-in is a reason to replace it.
    if (loadFailed_ && settings.credentials.autoLoginToken.empty()) return false;
    loadFailed_ = false;
    settings.version = ports().device.info().appVersion;
    if (const auto users = Users::UserManager::instance) settings.user = users->user();

    // The store says for itself why it failed.
    const bool secretsStored = StoreSecrets();
    try {
        ports().files.Write(settingsFilePath, JsonText(settings.json(), INDENT));
        // The older file goes only now: until here it was the only copy.
        if (userFileRead_ && secretsStored) {
            ports().files.Delete(userFilePath);
            userFileRead_ = false;
        }
    } catch (const FileError& error) {
        EngineLog::Error(Line("Save", error.what()));
        return false;
    }
    return secretsStored;
}

void SettingsManager::ReadUserFile() {
    const Json object = ReadObject(ports().files, userFilePath);
    settings.setJson({{"version", LAST_VERSION_WITH_USER_FILE}, {"user", object}});
    userFileRead_ = true;
}

void SettingsManager::MergeSecrets() {
    KeyValueStore& store = ports().protectedStore;
    for (const auto& [entry, field] : SECRETS) {
        std::string& value = settings.credentials.*field;
        if (value.empty()) {
            value = store.Get(entry).value_or("");
        } else {
            store.Set(entry, value);
        }
    }
}

bool SettingsManager::StoreSecrets() {
    KeyValueStore& store = ports().protectedStore;
    bool stored = true;
    for (const auto& [entry, field] : SECRETS) {
        const std::string& value = settings.credentials.*field;
        stored &= value.empty() ? store.Remove(entry) : store.Set(entry, value);
    }
    return stored;
}

void SettingsManager::Migrate(std::optional<std::string> previousVersion, const std::string& currentVersion) {
    if (previousVersion == LAST_VERSION_WITH_USER_FILE) {
        EngineLog::Info(
            "Vantle -> Migrate to 1.20: New settings file, Android background location permissions");
        if (ports().device.info().isAndroid()) {
            // The onboarding asks for that permission.
            settings.state.spotsNearbyNotificationsEnabled = false;
            settings.state.onboardingFinished = false;
        }
    }
    settings.version = currentVersion;
}

}  // namespace Vantle::App
