/*
 * Takes the application through its sign-in journeys: registration, password login, sign-out,
 * Google and Apple accounts, a server that goes away and an app that is too old. The tests act as
 * a user would, with clicks, typed text and pages, and then compare what the app holds, what the
 * server reports and what was logged. The fixture gathers the secrets of a live session in a map,
 * and ExpectNoSecretIn later looks for them in the log and in a directory. NoteSecrets therefore
 * has to run while a session exists, before a sign-out or a restart can replace its tokens.
 */
#include <QDirIterator>
#include <QTest>

#include "app/settings_manager.h"
#include "desktop_support/journey.h"
#include "engine/widgets.h"
#include "net/network_connection_manager.h"
#include "platform/crypto.h"
#include "platform/key_value_store.h"
#include "platform/ports.h"
#include "ui/dialogs/dialog_manager.h"
#include "users/user_manager.h"

namespace Vantle::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto BAR = "Hud/SafeArea/Navbar/Buttons/";

class SignIn : public Journey {
protected:
    void AwaitArView() {
        AwaitStartup();
        Await("the dialogs to go", [&] { return !FindShown("dialogs"); });
        EXPECT_TRUE(Shown("AR"));
    }
    void OpenPage(const std::string& button, const std::string& page) {
        Click(BAR + button);
        AwaitPage(page);
    }
    void SubmitLogin(const std::string& name, const std::string& password) {
        Type("Dialogs/Login/Username", name);
        Type("Dialogs/Login/Password", password);
        QTest::keyClick(&window(), Qt::Key_Return);
    }
    // With the permissions granted from the start, this is the one question left.
    void PassMicrophone() { Click("Dialogs/Microphone/Confirm"); }
    void SwipeLeft() {
        QTest::mousePress(&window(), Qt::LeftButton, {}, {300, 250});
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, {100, 250});
    }
    // A connection without a user is expected to carry a userId that is not a string. The key
    // itself must be there in each entry, because at() throws otherwise.
    bool SignedInAtServer() {
        const Json connections = server.State().at("connections");
        return std::ranges::any_of(connections,
                                   [](const Json& each) { return each.at("userId").is_string(); });
    }
    // Goes through the instance at each call, so a test that restarts the app reads the settings
    // of the current run.
    static const App::LoginCredentials& credentials() {
        return App::SettingsManager::instance->settings.credentials;
    }

    // Remembers the secrets that are in use now, for ExpectNoSecretIn.
    void NoteSecrets(std::initializer_list<std::string> keys = {"credentials.digest"}) {
        std::vector<std::string> all{"credentials.autoLoginToken", "credentials.serverApiToken",
                                     "credentials.httpAuthToken"};
        all.insert(all.end(), keys);
        // The secret is the map's key and its name the value. A later call adds fresh tokens
        // beside the older ones, which are still looked for, and emplace ignores a secret that has
        // not changed.
        for (const std::string& key : all)
            secrets.emplace(scene().ports().protectedStore.Get(key).value(), key);
    }
    // Nor in the log.
    void ExpectNoSecretIn(const QString& directory) {
        for (const auto& [secret, name] : secrets) EXPECT_EQ(Logged(secret), 0) << name << " was logged";
        // Counted so that a wrong or empty directory fails instead of passing with nothing
        // searched.
        int files = 0;
        for (QDirIterator paths(directory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             paths.hasNext(); ++files) {
            QFile file(paths.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray content = file.readAll();
            for (const auto& [secret, name] : secrets) {
                EXPECT_FALSE(content.contains(secret)) << name << " is in " << file.fileName().toStdString();
            }
        }
        EXPECT_GT(files, 0);
    }

    std::map<std::string, std::string> secrets{{PASSWORD, "the password"}};
};

TEST_F(SignIn, ANewUserReachesTheArViewAndARestartResumesWithoutADialog) {
    config["swipes"]["timeThreshold"] = 10;  // a busy machine may draw no two frames in the usual time
    Launch({"--verbose"});
    AwaitItem("Dialogs/Onboarding/Confirm");
    Screenshot("sign-in-welcome");
    SwipeLeft();
    Await("the second picture",
          [&] { return Get<RectWidget>("Dialogs/Onboarding/Pictures").anchorMin().x == -1; });

    Click("Dialogs/Onboarding/Confirm");
    // The space and the @ are dropped on the way: the server is expected to hold "ana" below.
    Type("Dialogs/Register/Username", "a n@a");
    Type("Dialogs/Register/Email", "ana@example.invalid");
    // Has to match PASSWORD, whose digest is compared with the stored one further down.
    Type("Dialogs/Register/Password", "correct horse");
    Screenshot("sign-in-register");
    Click("Dialogs/Register/Confirm");

    Click("Dialogs/Location/Confirm");
    Click("permissionDeny");
    AwaitItem("Dialogs/Location/Error");
    Screenshot("sign-in-location-refused");
    // Location comes round again because it was refused; this time each question is granted.
    for (const std::string dialog : {"Location", "Camera", "Microphone"}) {
        Click("Dialogs/" + dialog + "/Confirm");
        Click("permissionAllow");
    }
    AwaitArView();
    Screenshot("sign-in-ar-view");
    EXPECT_EQ(server.State()["users"][0]["username"], "ana");
    for (const auto& [button, page] :
         {std::pair{"Feed", "feed"}, {"Chats", "chats"}, {"Profile", "profile"}}) {
        OpenPage(button, page);
        ClickInPage("#close");
        AwaitPageClosed();
    }
    NoteSecrets();
    EXPECT_EQ(credentials().digest, Sha256Hex(PASSWORD));
    Quit();

    Launch({"--verbose"});
    // Gathered at each poll, since a dialog that came and went would escape a single check at the
    // end.
    bool sawDialog = false;
    Await("the resumed session", [&] {
        sawDialog |= UI::DialogManager::instance->dialogOpen();
        return Users::UserManager::instance->loggedIn;
    });
    EXPECT_FALSE(sawDialog);
    AwaitArView();
    NoteSecrets();
    Quit();
    // Guards the search that follows: in a quiet log the absence of secrets would prove little.
    EXPECT_GT(Logged("UserManager.OnWebViewReady"), 1) << "The log was not verbose";
    ExpectNoSecretIn(folder.filePath("data"));
}

TEST_F(SignIn, AWrongPasswordShowsItsErrorAndASignOutLeavesNothingBehind) {
    server.Control("create-account",
                   {{"username", USER_NAME}, {"email", "ana@example.invalid"}, {"password", PASSWORD}});
    Launch({"--verbose", "--permissions=grant"});
    Click("Dialogs/Onboarding/ToLogin");
    SubmitLogin(USER_NAME, "wrong horse");
    EXPECT_EQ(AwaitItem("Dialogs/Login/Error").property("text").toString().toStdString(),
              "Sign-in failed. Please check your details.");
    Screenshot("sign-in-wrong-password");
    // Added by hand, because NoteSecrets reads what is stored for a session and this login never
    // got one.
    secrets.emplace(Sha256Hex("wrong horse"), "the wrong password's digest");

    SubmitLogin("ana@example.invalid", PASSWORD);
    PassMicrophone();
    AwaitArView();
    NoteSecrets();

    OpenPage("Profile", "profile");
    ClickInPage("#logout");
    AwaitPageClosed();
    AwaitItem("Dialogs/Login/Confirm");
    EXPECT_EQ(Get<InputWidget>("Dialogs/Login/Password").text(), "");
    EXPECT_FALSE(SignedInAtServer());
    ExpectNoSecretIn(folder.path());

    // The same run can sign in again, and the pages follow.
    SubmitLogin(USER_NAME, PASSWORD);
    // No PassMicrophone here: the question is not put a second time in the same run.
    AwaitArView();
    OpenPage("Profile", "profile");
    // A new session may have new tokens, which must be noted before the sign-out.
    NoteSecrets();
    ClickInPage("#logout");
    AwaitItem("Dialogs/Login/Confirm");
    Quit();
    ExpectNoSecretIn(folder.path());
    Launch();
    AwaitItem("Dialogs/Onboarding/Confirm");
}

TEST_F(SignIn, TheSessionOutlastsTheServer) {
    LaunchSignedIn();
    const auto& network = *Networking::NetworkConnectionManager::instance;
    server.Stop();
    Await("the loss of the link", [&] { return !network.connected(); });
    AwaitItem("Hud/SafeArea/Navbar/Status");
    Screenshot("sign-in-server-away");
    // The status in the navbar has to be enough; the loss must not interrupt with a dialog.
    EXPECT_FALSE(UI::DialogManager::instance->dialogOpen());

    server.Start();
    Await("the resumed session", [&] { return SignedInAtServer(); });
    OpenPage("Feed", "feed");
    // A single entry means that the reconnection did not run the startup again.
    EXPECT_EQ(Logged("Total Startup Time"), 1);
}

TEST_F(SignIn, AGoogleUserChoosesANameAndIsResumedAfterARestart) {
    // Nothing listens there, and a token check without an answer grants.
    config["users"]["google"]["checkTokenEndpoint"] = "http://127.0.0.1:1/tokeninfo";
    Launch({"--verbose", "--permissions=grant"});
    Click("Dialogs/Onboarding/Google");
    PassMicrophone();
    AwaitPage("username");
    TypeInPage("#username", "greta");
    Screenshot("sign-in-username");
    ClickInPage("#save-username");
    AwaitArView();
    EXPECT_THAT(server.State()["users"][0]["providers"], ElementsAre("google"));
    // This account signs in without a password, so the ID token takes the place of the digest in
    // the list.
    NoteSecrets({"auth.google.idToken"});
    Quit();

    Launch({"--verbose", "--permissions=grant"});
    AwaitArView();
    EXPECT_EQ(credentials().loginMethod, "google");
    EXPECT_EQ(Users::UserManager::instance->user()->username, "greta");
    ExpectNoSecretIn(folder.filePath("data"));
}

TEST_F(SignIn, AnIPhoneRemembersAnAppleAccountForTheQuickSignIn) {
    const Flags flags{"--platform=ios", "--permissions=grant"};
    Launch(flags);
    Click("Dialogs/Onboarding/Apple");
    PassMicrophone();
    AwaitPage("username");
    // Closing the page without choosing a name ends in the login dialog, with no token stored for
    // a resumed session.
    ClickInPage("#close");
    AwaitItem("Dialogs/Login/Confirm");
    EXPECT_THAT(credentials().autoLoginToken, IsEmpty());
    Quit();

    Launch(flags);
    // Reached without a click on a sign-in button, so the remembered login method did the work.
    // The single user at the server shows that the same account was used again.
    AwaitItem("Dialogs/Microphone/Confirm");
    EXPECT_EQ(credentials().loginMethod, "apple");
    EXPECT_EQ(server.State()["users"].size(), 1);
}

TEST_F(SignIn, AnOutdatedAppIsToldTheVersionItNeeds) {
    server.Control("min-version", {{"version", "99.1"}});
    StoreSession();
    Launch({"--permissions=grant"});
    EXPECT_THAT(AwaitItem("Dialogs/IncompatibleVersion").property("text").toString().toStdString(),
                testing::HasSubstr("version 99.1 or later"));
    Screenshot("sign-in-outdated");
}

}  // namespace
}  // namespace Vantle::Testing
