#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/nullable_bool.h"
#include "engine/json.h"
#include "records/layer_set.h"
#include "records/user.h"

// Each setJson applies the keys that are present.
namespace Vantle::App {

struct LoginCredentials {
    // Only the login method: the rest belongs in the protected store.
    Json json() const;
    void setJson(const Json& object);

    std::string loginMethod;  // "password", "apple", "facebook" or "google"
    std::string digest;
    std::string autoLoginToken;  // the resume token; empty while signed out
    std::string serverApiToken;
    std::string httpAuthToken;  // signs the pages in
};

struct VantleSettingsState {
    Json json() const;
    void setJson(const Json& object);
    void Reset() { selectedLayers = {}; }

    Layers::LayerSet selectedLayers;
    bool allLayersVisible = true;
    bool backgroundNotificationsEnabled = true;
    bool spotsNearbyNotificationsEnabled = false;
    bool serverPushNotificationsEnabled = true;
    bool quickPhotoShots = false;
    NullableBool savePhotosToAlbum = NullableBool::Null;
    bool onboardingFinished = false;
    bool tutorialFinished = false;
    bool highDefinitionMode = false;
};

struct VantleSettings {
    Json json() const;
    void setJson(const Json& object);
    // Forgets the credentials and the selected layers. The user and the switches stay.
    void Reset();

    std::optional<std::string> version;  // of the app that saved last
    std::shared_ptr<Users::User> user;
    LoginCredentials credentials;
    VantleSettingsState state;
};

}  // namespace Vantle::App
