/*
 * Checks how settings, secrets and an older user file are stored and read back. The tests write
 * straight into the fake files and the fake protected store, restart the app to have them loaded,
 * and look at the settings or at what was written. Secrets belong in the protected store and
 * everything else in the settings file. The older user file is kept as long as it holds the only
 * lasting copy of something, and goes once all of it is stored or its session is over.
 */
#include "app/settings_manager.h"
#include "support/app_test.h"
#include "users/user_manager.h"

namespace Vantle::App {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr auto SETTINGS_FILE = "/data/settings.json", USER_FILE = "/data/user.json";
// The older form keeps the profile, the credentials and the switches side by side in one object.
constexpr auto OLD_USER = R"({"_id":"u1","username":"ada","loginMethod":"password","digest":"oldSecret",
    "onboardingFinished":true,"spotsNearbyNotificationsEnabled":true,"quickPhotoShots":true})";

class SettingsTest : public Testing::AppTest {
protected:
    // Stalled before the launch, so that no answer from the server changes what was loaded from
    // storage.
    SettingsTest() { server.stalled = true; }
    static SettingsManager& manager() { return *SettingsManager::instance; }
    static VantleSettings& settings() { return manager().settings; }

    // References to the fakes' own contents, so an assignment here changes what the next launch
    // reads.
    std::map<std::string, std::string>& files = platform.files.contents;
    std::map<std::string, std::string>& secrets = platform.protectedStore.values;
};

TEST_F(SettingsTest, TheFileHasAFixedForm) {
    Launch();
    manager().Reset();
    ASSERT_TRUE(manager().Save());

    Json stored = StoredJson("settings.json");
    // The user's part is not under test here and is replaced by a fixed text.
    stored["user"] = "...";
    // Compared as text, so the order of the keys counts as well. savePhotosToAlbum is missing
    // because an unanswered question is not written.
    EXPECT_EQ(
        JsonText(stored),
        R"({"version":"1.20","user":"...","credentials":{"loginMethod":""},"state":{"selectedLayers":[],)"
        R"("allLayersVisible":true,"backgroundNotificationsEnabled":true,)"
        R"("spotsNearbyNotificationsEnabled":false,"serverPushNotificationsEnabled":true,)"
        R"("quickPhotoShots":false,"onboardingFinished":false,"tutorialFinished":false,)"
        R"("highDefinitionMode":false}})");
}

TEST_F(SettingsTest, EverythingSurvivesARestartAndResetForgetsOnlySessionAndSelection) {
    Launch();
    Users::UserManager::instance->user()->username = "ada";
    settings().credentials = {"password", "aSecret", "bSecret", "cSecret", "dSecret"};
    settings().state = {Layers::LayerSet("#art"), false, true, true, false, true,
                        NullableBool::False,      false, true, true};
    manager().Save();
    const Json saved = settings().json();
    // The test secrets all contain this word, so one search finds any that got into the file.
    EXPECT_THAT(files[SETTINGS_FILE], Not(HasSubstr("Secret")));
    // A refusal is written as 2, not as false, which keeps it apart from a question not yet
    // answered.
    EXPECT_EQ(saved["state"]["savePhotosToAlbum"], 2);
    EXPECT_EQ(secrets, (std::map<std::string, std::string>{{"credentials.digest", "aSecret"},
                                                           {"credentials.autoLoginToken", "bSecret"},
                                                           {"credentials.serverApiToken", "cSecret"},
                                                           {"credentials.httpAuthToken", "dSecret"}}));
    Restart();
    EXPECT_EQ(settings().json(), saved);
    EXPECT_EQ(settings().credentials.httpAuthToken, "dSecret");
    EXPECT_EQ(Users::UserManager::instance->user()->username, "ada");

    manager().Reset();
    manager().Save();
    // Only the login method and the layers are emptied. The user and the switches have to match
    // what was saved before.
    Json expected = saved;
    expected["credentials"]["loginMethod"] = "";
    expected["state"]["selectedLayers"] = Json::array();
    EXPECT_EQ(StoredJson("settings.json"), expected);
    EXPECT_THAT(secrets, IsEmpty());
}

TEST(VantleSettingsTest, ReadsTheFormsOfEarlierVersions) {
    VantleSettings settings;
    // Here the digest and the layers still sit inside the user. A selection of layers without
    // allLayersVisible means that not all of them are visible.
    settings.setJson(
        Json::parse(R"({"user":{"_id":"u1","digest":"d","activeLayers":{"items":["#a","#b"]}}})"));
    EXPECT_EQ(settings.credentials.digest, "d");
    EXPECT_THAT(settings.state.selectedLayers.ids(), ElementsAre("#a", "#b"));
    EXPECT_FALSE(settings.state.allLayersVisible);

    // Read into the same object as before. Since credentials and state have parts of their own
    // now, the user's stale digest and quickPhotoShots are ignored and d stays. The 9 is no known
    // answer and becomes Null.
    settings.setJson(Json::parse(R"({"user":{"digest":"stale","quickPhotoShots":true},"credentials":{},
        "state":{"activeLayers":{"items":["#c"]},"allLayersVisible":true,"savePhotosToAlbum":9}})"));
    EXPECT_EQ(settings.credentials.digest, "d");
    EXPECT_FALSE(settings.state.quickPhotoShots);
    EXPECT_TRUE(settings.state.allLayersVisible);
    EXPECT_EQ(settings.state.savePhotosToAlbum, NullableBool::Null);
}

TEST_F(SettingsTest, SecretsInAnOlderFileMoveToTheProtectedStore) {
    files[SETTINGS_FILE] =
        R"({"credentials":{"loginMethod":"password","digest":"fileSecret","httpAuthToken":""}})";
    // The digest from the file wins over the one in the store, but the empty token in the file
    // must not wipe out the stored one.
    secrets = {{"credentials.digest", "stale"}, {"credentials.httpAuthToken", "storeSecret"}};
    Launch();
    // Moved during the launch already, before any call to Save.
    EXPECT_EQ(secrets["credentials.digest"], "fileSecret");
    EXPECT_EQ(settings().credentials.httpAuthToken, "storeSecret");
    manager().Save();
    EXPECT_THAT(files[SETTINGS_FILE], Not(HasSubstr("Secret")));
}

TEST_F(SettingsTest, TheOlderUserFileIsTakenOverAndOnlyAndroidRepeatsTheOnboarding) {
    for (const auto system : {RuntimePlatform::Android, RuntimePlatform::IPhone}) {
        platform.device.facts.platform = system;
        // Replaces all files, so there is no settings file and the older one is the only source.
        files = {{USER_FILE, OLD_USER}};
        secrets.clear();
        Restart();
        EXPECT_FALSE(files.contains(USER_FILE));

        // The first restart took the file over and deleted it, so this one shows that the new
        // files hold everything.
        Restart();
        EXPECT_EQ(settings().user->username, "ada");
        EXPECT_EQ(settings().credentials.digest, "oldSecret");
        EXPECT_TRUE(settings().state.quickPhotoShots);
        // The older file has true for both switches. Android starts them afresh, an iPhone keeps
        // them.
        EXPECT_EQ(settings().state.onboardingFinished, system != RuntimePlatform::Android);
        EXPECT_EQ(settings().state.spotsNearbyNotificationsEnabled, system != RuntimePlatform::Android);
    }
    // One takeover for each system. The second restart in a round finds nothing left to move.
    EXPECT_EQ(Logged("Vantle -> Migrate to 1.20: New settings file"), 2);
}

TEST_F(SettingsTest, TheOlderUserFileStaysUntilAllOfItIsStored) {
    files[USER_FILE] = OLD_USER;
    // No byte can be written, so the older file stays the only copy although its values are
    // already in memory.
    platform.files.bytesUntilFull = 0;
    Launch();
    EXPECT_TRUE(files.contains(USER_FILE));
    EXPECT_EQ(settings().credentials.digest, "oldSecret");
    EXPECT_GE(Logged("SettingsManager.Save: No space left"), 1);

    platform.files.bytesUntilFull = Testing::FakeFiles::UNLIMITED;
    // Now the settings file can be written but the secrets would not last, so Save reports failure
    // and the older file has to stay. It goes only when both parts are stored.
    platform.protectedStore.durable = false;
    EXPECT_FALSE(manager().Save());
    EXPECT_TRUE(files.contains(USER_FILE));

    platform.protectedStore.durable = true;
    EXPECT_TRUE(manager().Save());
    EXPECT_FALSE(files.contains(USER_FILE));
}

TEST_F(SettingsTest, WithoutAWorkingStoreLaterLaunchesStillUseTheOlderUserFile) {
    files[USER_FILE] = OLD_USER;
    platform.protectedStore.durable = false;
    Launch();
    // The older file says true here, so the false after the restart can only come from the
    // settings file. The digest still comes from the older file.
    settings().state.quickPhotoShots = false;
    manager().Save();
    Restart();
    EXPECT_EQ(settings().credentials.digest, "oldSecret");
    EXPECT_FALSE(settings().state.quickPhotoShots);
    EXPECT_TRUE(files.contains(USER_FILE));

    // With the store emptied, the digest can only come from the older file, which is deleted once
    // the secret is durably stored.
    secrets.clear();
    platform.protectedStore.durable = true;
    Restart();
    EXPECT_EQ(secrets["credentials.digest"], "oldSecret");
    EXPECT_FALSE(files.contains(USER_FILE));
}

TEST_F(SettingsTest, TheOlderUserFileDoesNotOutliveItsSession) {
    files[USER_FILE] = OLD_USER;
    platform.protectedStore.durable = false;
    Launch();
    // Logout cannot write the settings now, but it still has to delete the older file, or the next
    // launch would find the old credentials there.
    platform.files.bytesUntilFull = 0;
    Users::UserManager::instance->Logout();
    EXPECT_FALSE(files.contains(USER_FILE));

    // The settings belong to another user than the u1 of the older file, so its credentials must
    // not be used, and it is deleted.
    files = {{USER_FILE, OLD_USER}, {SETTINGS_FILE, R"({"user":{"_id":"someoneElse"}})"}};
    Restart();
    EXPECT_EQ(settings().credentials.digest, "");
    EXPECT_FALSE(files.contains(USER_FILE));
}

TEST_F(SettingsTest, ADamagedFileLeadsToAFreshStart) {
    Launch();
    const Json defaults = settings().json();
    // An empty file, one cut short, a list at the top, wrong types inside, and 200,000 nested
    // brackets, which could exhaust the stack of a recursive reader. All of them have to end in
    // the default state and the onboarding.
    for (const std::string& text : {std::string(), std::string(R"({"state":{"quickPh)"), std::string("[1]"),
                                    std::string(R"({"user":3,"credentials":[],"state":"x"})"),
                                    std::string(200'000, '[') + std::string(200'000, ']')}) {
        files[SETTINGS_FILE] = text;
        Restart();
        EXPECT_EQ(settings().state.json(), defaults["state"]);
        EXPECT_TRUE(Shown("Dialogs/Onboarding"));
    }
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsReplacedOnlyByANewSignIn) {
    StoreSession();
    // Copies, so that the comparisons below show whether anything was written.
    const auto filesBefore = files, secretsBefore = secrets;
    platform.files.readsFail = true;
    Launch();
    EXPECT_EQ(Logged("SettingsManager.Load: Cannot read"), 1);
    // A file that cannot be read may still be intact, unlike a damaged one, so Save refuses to
    // replace it with defaults.
    EXPECT_FALSE(manager().Save());
    EXPECT_EQ(files, filesBefore);
    EXPECT_EQ(secrets, secretsBefore);

    // A new token means a new sign-in, whose session has to be stored even at the cost of the old
    // file.
    settings().credentials.autoLoginToken = "newSecret";
    EXPECT_TRUE(manager().Save());
    EXPECT_NE(files, filesBefore);
}

}  // namespace
}  // namespace Vantle::App
