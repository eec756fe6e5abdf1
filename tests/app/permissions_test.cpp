/*
 * Checks how the app asks for the camera, the microphone, storage and the photo album, and when
 * the caller hears back. A test starts signed in, with nothing granted and a user who refuses.
 * Note makes callbacks that write a name with yes or no into one list, so a single comparison
 * covers the results, their order and that none came twice. Skip and Accept press the buttons of
 * the open dialog.
 */
#include "app/permissions_manager.h"
#include "support/app_test.h"
#include "ui/dialogs/modal.h"

namespace Vantle::App {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PermissionsTest : public Testing::AppTest {
protected:
    void SetUp() override {
        LaunchSignedIn();
        // Cleared after the launch, so whatever was granted up to then does not count.
        permissions.granted.clear();
        permissions.userAgrees = false;
    }
    static PermissionsManager& manager() { return *PermissionsManager::instance; }
    PermissionsManager::Answer Note(std::string name) {
        return [this, name](bool granted) { answers.push_back(name + (granted ? " yes" : " no")); };
    }
    void Skip() { Click(UI::Modal::instance->leftButton->object().path()); }
    void Accept() { Click(UI::Modal::instance->rightButton->object().path()); }
    Json StoredAlbumAnswer() const {
        return At(StoredJson("settings.json").at("state"), "savePhotosToAlbum");
    }

    Testing::FakePermissions& permissions = platform.permissions;
    std::vector<std::string> answers;
};

TEST_F(PermissionsTest, TheCamerasAnswerIsItsStateOneSecondOfAppTimeLater) {
    manager().RequestCameraAccess(Note("first"));
    // A request without a callback is allowed. It still reaches the system and counts among the
    // three below.
    manager().RequestCameraAccess({});
    Run(1.1);
    manager().RequestCameraAccess(Note("slow"));
    // The twenty seconds of the pause do not count towards the one second. The permission arrives
    // meanwhile, and because the state is read only when the answer is due, the answer is yes.
    SetPaused(true);
    Run(20);
    permissions.granted.insert(CAMERA_PERMISSION);
    SetPaused(false);
    Run(1.1);
    manager().RequestCameraAccess(Note("held"));
    EXPECT_THAT(answers, ElementsAre("first no", "slow yes", "held yes"));
    // The held permission is answered without a fourth request.
    EXPECT_EQ(permissions.requests.size(), 3u);
}

TEST_F(PermissionsTest, ARefusedMicrophoneIsAskedForAgainOnlyOnPurpose) {
    manager().RequestMicrophoneAccess(Note("first"));
    Run(1.1);
    permissions.userAgrees = true;
    // The user would agree by now, but after a refusal this call answers no without asking. The
    // native call does ask, which makes two requests in all.
    manager().RequestMicrophoneAccess(Note("again"));
    manager().NativeRequestMicrophoneAccess(Note("native"));
    Run(1.1);
    manager().RequestMicrophoneAccess(Note("last"));
    EXPECT_THAT(answers, ElementsAre("first no", "again no", "native yes", "last yes"));
    EXPECT_THAT(permissions.requests, ElementsAre(MICROPHONE_PERMISSION, MICROPHONE_PERMISSION));
}

TEST_F(PermissionsTest, EachStorageRequestGetsItsOwnAnswerOnceTheFocusIsBack) {
    manager().RequestExternalStorageAccess(Note("skipped"), "Title", "Message");
    Skip();
    // Turning down the app's own dialog must not bring up the system's.
    EXPECT_THAT(permissions.requests, IsEmpty());

    for (const bool agrees : {false, true}) {
        permissions.userAgrees = agrees;
        manager().RequestExternalStorageAccess(Note("asked"), "Title", "Message");
        Accept();
        // Losing the focus stands for the system's dialog opening. The request stays open until
        // the focus returns, and only then is the answer given.
        scene->NotifyFocus(false);
        EXPECT_TRUE(manager().requesting);
        scene->NotifyFocus(true);
    }
    // The permission is there by now, so the answer follows Accept without any change of focus.
    manager().RequestExternalStorageAccess(Note("held"), "Title", "Message");
    Accept();
    EXPECT_THAT(answers, ElementsAre("skipped no", "asked no", "asked yes", "held yes"));
}

TEST_F(PermissionsTest, TheAlbumQuestionComesBackUntilItIsAccepted) {
    manager().RequestAlbumAccessWithDialog(Note("skipped"));
    EXPECT_EQ(UI::Modal::instance->data().title, "app.saveToAlbumTitle");
    Skip();
    // Skipping stores nothing, so the question is still open.
    EXPECT_EQ(StoredAlbumAnswer(), Json());

    for (const bool grants : {false, true}) {
        platform.gallery.grantsWriting = grants;
        manager().RequestAlbumAccessWithDialog(Note("asked"));
        Accept();
        Run(0.1);
        // The file holds 1 for a grant and 2 for a refusal. The 2 from the first round does not
        // stop the second round from asking again.
        EXPECT_EQ(StoredAlbumAnswer(), grants ? 1 : 2);
    }
    Restart();
    manager().RequestAlbumAccessWithDialog(Note("stored"));
    manager().RequestAlbumAccess();
    EXPECT_THAT(answers, ElementsAre("skipped no", "asked no", "asked yes", "stored yes"));
    // One request for each accepted dialog. After the restart the stored yes answers both calls
    // without another.
    EXPECT_EQ(platform.gallery.permissionRequests, 2);
}

}  // namespace
}  // namespace Vantle::App
