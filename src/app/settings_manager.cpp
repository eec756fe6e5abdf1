/*
 * Loads and saves the settings and moves the contents of the older user file into the newer file
 * and the protected store. Load reads one of the two files, completes the secrets, migrates by
 * version and saves at once if the older file was read. Save writes the secrets first and then the
 * settings, and gives up the older file only when both are stored. Two fields link the steps:
 * userFileOwner_ tells that the older file was read, and loadFailed_ keeps Save from replacing a
 * file that could not be read.
 */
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
// Merging, storing and taking over older secrets all loop over this table, so a secret without a
// row here is not kept between runs.
constexpr Secret SECRETS[] = {
    {"credentials.digest", &LoginCredentials::digest},
    {"credentials.autoLoginToken", &LoginCredentials::autoLoginToken},
    {"credentials.serverApiToken", &LoginCredentials::serverApiToken},
    {"credentials.httpAuthToken", &LoginCredentials::httpAuthToken},
};

std::string Line(std::string_view method, std::string_view message) {
    return fmt::format("Vantle -> SettingsManager.{}: {}", method, message);
}

// Text that is not a JSON object counts as an empty one. Unlike a FileError, this does not set
// loadFailed_, so a later Save replaces the file.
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
            // Wraps the older file in the newer layout. With no "credentials" or "state" beside
            // it, setJson looks for both inside "user", and the version makes Migrate take its
            // step.
            settings.setJson({{"version", LAST_VERSION_WITH_USER_FILE}, {"user", ReadUserFile()}});
        } else {
            return true;
        }
    } catch (const FileError& error) {
        EngineLog::Error(Line("Load", error.what()));
        loadFailed_ = true;
        return false;
    }
    // The protected store comes first; the older file then fills only what is still empty.
    MergeSecrets();
    // An owner is already set if the older file was the one loaded above, and a second reading
    // would bring nothing new.
    if (!userFileOwner_) TakeSecretsLeftInUserFile();
    Migrate(settings.version, ports().device.info().appVersion);
    if (const auto users = Users::UserManager::instance) users->PrepareLoadedUser(settings.user);
    // Once the older file has been read, its contents are moved by saving right away, and the
    // result is that of Save.
    return !userFileOwner_ || Save();
}

bool SettingsManager::Save() {
    if (detailedLogging) EngineLog::Info(Line("Save", ""));
    // What could not be read may be intact. Only a new sign-in is a reason to replace it.
    if (loadFailed_ && settings.credentials.autoLoginToken.empty()) return false;
    loadFailed_ = false;
    settings.version = ports().device.info().appVersion;
    // Must come before the check of the older file's owner, which compares against settings.user.
    if (const auto users = Users::UserManager::instance) settings.user = users->user();

    // After a sign-out its secrets go, whether or not anything else can be stored.
    if (!UserFileIsOfCurrentUser()) DeleteUserFile();
    // The store says for itself why it failed.
    const bool secretsStored = StoreSecrets();
    try {
        ports().files.Write(settingsFilePath, JsonText(settings.json(), INDENT));
    } catch (const FileError& error) {
        EngineLog::Error(Line("Save", error.what()));
        return false;
    }
    // Until here the older file was the only copy.
    if (secretsStored) DeleteUserFile();
    // False when a secret could not be stored, even though the settings file has been written.
    return secretsStored;
}

Json SettingsManager::ReadUserFile() {
    Json object = ReadObject(ports().files, userFilePath);
    // A file without an "_id" gives an empty owner instead of none, so DeleteUserFile still knows
    // that it was read.
    userFileOwner_ = AsString(At(object, "_id")).value_or("");
    return object;
}

// The older file lives on beside the newer one for as long as the protected store keeps nothing.
void SettingsManager::TakeSecretsLeftInUserFile() {
    if (!ports().files.Exists(userFilePath)) return;
    LoginCredentials older;
    try {
        older.setJson(ReadUserFile());
    } catch (const FileError& error) {
        return EngineLog::Error(Line("Load", error.what()));
    }
    // Secrets of a different user, or found while nobody is signed in, are left out.
    if (!UserFileIsOfCurrentUser()) return;
    for (const Secret& secret : SECRETS) {
        std::string& value = settings.credentials.*secret.field;
        if (value.empty()) value = older.*secret.field;
    }
}

bool SettingsManager::UserFileIsOfCurrentUser() const {
    return settings.user && settings.user->userId == userFileOwner_;
}

// Touches the file only if it was read in this run. After a failed deletion the owner stays set,
// so the next Save tries again.
void SettingsManager::DeleteUserFile() {
    if (!userFileOwner_) return;
    try {
        ports().files.Delete(userFilePath);
        userFileOwner_.reset();
    } catch (const FileError& error) {
        EngineLog::Error(Line("Save", error.what()));
    }
}

// A secret that came in with the loaded JSON is copied to the store; a missing one is fetched from
// it.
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
        // An empty value removes its entry, which is how a sign-out clears the store. The &= does
        // not short-circuit, so one failure does not keep the remaining entries from being
        // handled.
        stored &= value.empty() ? store.Remove(entry) : store.Set(entry, value);
    }
    return stored;
}

// Takes its step for exactly "1.19"; a missing version matches nothing. The new version is set in
// either case, so the step does not repeat once the settings are saved.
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
