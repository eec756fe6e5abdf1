/*
 * Checks the questions and sheets that the desktop platform shows in place of a phone's system:
 * permission prompts and the share sheet. Requests are made directly or through a page, each with
 * a callback from Note, which writes the answer into one list. The list shows who was answered,
 * with what and in which order.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "app/permissions_manager.h"
#include "desktop_platform.h"
#include "desktop_support/journey.h"
#include "ui/dialogs/modal.h"

namespace Vantle::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SystemPromptsJourney : public Journey {
protected:
    static App::PermissionsManager& permissions() { return *App::PermissionsManager::instance; }
    // Copies the name, since the callback outlives this call, and holds the fixture to reach its
    // list.
    std::function<void(bool)> Note(std::string name) {
        return [this, name](bool yes) { answers.push_back(name + (yes ? " yes" : " no")); };
    }
    void AwaitAnswers(std::size_t count) {
        Await("the answers", [&] { return answers.size() == count; });
    }

    std::vector<std::string> answers;
};

TEST_F(SystemPromptsJourney, PromptsComeOneByOneWhileAppTimeStandsStillAndAGrantIsRemembered) {
    LaunchSignedIn({"--permissions=ask"});
    permissions().RequestCameraAccess(Note("camera"));
    permissions().RequestMicrophoneAccess(Note("microphone"));
    // Read before the first prompt is awaited. The exact comparison after the first answer holds
    // because the second prompt is already up and the app's time still stands.
    const double appSeconds = scene().appSeconds();
    AwaitItem("permissionAllow");
    Screenshot("permission-prompt");
    Click("permissionAllow");
    EXPECT_EQ(scene().appSeconds(), appSeconds);
    Click("permissionDeny");
    AwaitAnswers(2);
    EXPECT_THAT(answers, ElementsAre("camera yes", "microphone no"));

    Quit();
    // Started without a permissions flag, so what is granted now comes from the answers given
    // before the restart.
    Launch();
    EXPECT_TRUE(app->platform().permissions.Granted(CAMERA_PERMISSION));
    EXPECT_FALSE(app->platform().permissions.Granted(MICROPHONE_PERMISSION));
}

TEST_F(SystemPromptsJourney, WhenAllIsDeniedEvenARequestThatWaitsForTheFocusIsAnswered) {
    LaunchSignedIn({"--permissions=deny", "--size=360x640"});
    const std::string accept = UI::Modal::instance->rightButton->object().path();
    permissions().RequestAlbumAccessWithDialog(Note("album"));
    AwaitItem(accept);
    Screenshot("album-question");
    // Asked while the album question is still open. After the click this request alone has been
    // answered, and the app must not be left paused.
    permissions().RequestExternalStorageAccess(Note("storage"), "Title", "Message");
    Click(accept);
    AwaitAnswers(1);
    EXPECT_THAT(answers, ElementsAre("storage no"));
    EXPECT_FALSE(app->host().paused());
}

TEST_F(SystemPromptsJourney, TheShareSheetCopiesWhatAPageOrACaptureOffers) {
    LaunchSignedIn({"--size=360x640"});
    Click("Hud/SafeArea/Navbar/Buttons/Profile");
    AwaitPage("profile");
    ClickInPage("#invite");
    AwaitItem("shareCopy");
    Screenshot("share-sheet");
    Click("shareCopy");
    EXPECT_THAT(QGuiApplication::clipboard()->text().toStdString(), HasSubstr("Find me on Vantle: ana"));

    ShareSheet& sheet = app->platform().shareSheet;
    sheet.ShareFile("/clips/replaced.mp4", Note("replaced"));
    // A new file replaces the open sheet, which answers the earlier request with no. The dismissal
    // then belongs to this one.
    sheet.ShareFile("/clips/dismissed.mp4", Note("dismissed"));
    Click("shareDismiss");
    // The file URL has to arrive on the clipboard as a plain path, with the space and the #
    // intact.
    sheet.ShareFile("file:///clips/a #1.mp4", Note("copied"));
    Click("shareCopy");
    AwaitAnswers(3);
    EXPECT_THAT(answers, ElementsAre("replaced no", "dismissed no", "copied yes"));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "/clips/a #1.mp4");
}

}  // namespace
}  // namespace Vantle::Testing
