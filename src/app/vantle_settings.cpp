/*
 * Turns the settings into JSON and back, and accepts the layouts of earlier versions when reading.
 * VantleSettings hands the "credentials" and "state" objects to its parts, or the user's object
 * where those keys are absent. Reading and writing are not symmetrical: secrets are read if
 * present but not written.
 */
#include "app/vantle_settings.h"

#include "util/json_fields.h"

namespace Vantle::App {

using Util::ReadField;

Json LoginCredentials::json() const {
    return {{"loginMethod", loginMethod}};
}

// The secrets are read because the older user file holds them among its keys.
void LoginCredentials::setJson(const Json& object) {
    ReadField(object, "loginMethod", loginMethod);
    ReadField(object, "digest", digest);
    ReadField(object, "autoLoginToken", autoLoginToken);
    ReadField(object, "serverApiToken", serverApiToken);
    ReadField(object, "httpAuthToken", httpAuthToken);
}

Json VantleSettingsState::json() const {
    Json object = {{"selectedLayers", selectedLayers.json()},
                   {"allLayersVisible", allLayersVisible},
                   {"backgroundNotificationsEnabled", backgroundNotificationsEnabled},
                   {"spotsNearbyNotificationsEnabled", spotsNearbyNotificationsEnabled},
                   {"serverPushNotificationsEnabled", serverPushNotificationsEnabled},
                   {"quickPhotoShots", quickPhotoShots}};
    // An unanswered question is stored as an absent key, not as 0.
    if (savePhotosToAlbum != NullableBool::Null)
        object["savePhotosToAlbum"] = static_cast<int>(savePhotosToAlbum);
    object["onboardingFinished"] = onboardingFinished;
    object["tutorialFinished"] = tutorialFinished;
    object["highDefinitionMode"] = highDefinitionMode;
    return object;
}

void VantleSettingsState::setJson(const Json& object) {
    if (Has(object, "selectedLayers")) {
        selectedLayers.setJson(At(object, "selectedLayers"));
    } else if (const Json& items = At(At(object, "activeLayers"), "items"); items.is_array()) {
        // Earlier versions kept nothing but the ids.
        Util::StringSet ids;
        ids.setJson(items);
        selectedLayers = Layers::LayerSet(ids.items);
        // A list of ids was an explicit choice, so showing all layers is turned off. The read
        // below comes later on purpose: a stored "allLayersVisible" overrides this.
        allLayersVisible = false;
    }
    ReadField(object, "allLayersVisible", allLayersVisible);
    ReadField(object, "backgroundNotificationsEnabled", backgroundNotificationsEnabled);
    ReadField(object, "spotsNearbyNotificationsEnabled", spotsNearbyNotificationsEnabled);
    ReadField(object, "serverPushNotificationsEnabled", serverPushNotificationsEnabled);
    ReadField(object, "quickPhotoShots", quickPhotoShots);
    ReadField(object, "onboardingFinished", onboardingFinished);
    ReadField(object, "tutorialFinished", tutorialFinished);
    ReadField(object, "highDefinitionMode", highDefinitionMode);
    if (Has(object, "savePhotosToAlbum")) {
        // Only 1 and 2 are cast: 1 gives True and 2 gives False, while 0, 7 or a value that is no
        // integer gives Null. An absent key leaves the present answer alone.
        const auto answer = AsInteger(At(object, "savePhotosToAlbum"));
        savePhotosToAlbum =
            answer == 1 || answer == 2 ? static_cast<NullableBool>(*answer) : NullableBool::Null;
    }
}

Json VantleSettings::json() const {
    Json object = {{"version", StringOrNull(version)}};
    if (user) object["user"] = user->json();
    object["credentials"] = credentials.json();
    object["state"] = state.json();
    return object;
}

void VantleSettings::setJson(const Json& object) {
    ReadField(object, "version", version);
    const Json& userObject = At(object, "user");
    if (Has(object, "user")) {
        // A new object replaces the old one, so others who share the old user do not see it
        // change. Without the key the present user stays.
        user = std::make_shared<Users::User>();
        user->setJson(userObject);
    }
    // Earlier versions kept both among the user's keys.
    credentials.setJson(Has(object, "credentials") ? At(object, "credentials") : userObject);
    state.setJson(Has(object, "state") ? At(object, "state") : userObject);
}

void VantleSettings::Reset() {
    credentials = {};
    state.Reset();
}

}  // namespace Vantle::App
