#include "platform/device.h"
#include "platform/ports.h"
#include "scene/dialog_parts.h"
#include "scene/sections.h"
#include "ui/dialogs/check_username_dialog.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/incompatible_version_dialog.h"
#include "ui/dialogs/modal.h"
#include "ui/dialogs/permission_dialogs.h"
#include "ui/swipe/swipe_detector.h"

namespace Vantle::Sections {
namespace {

using namespace UI;

template <class T>
T& AddPermissionsDialog(SceneObject& dialogs, std::string name) {
    T& dialog = AddDialog<T>(dialogs, std::move(name));
    dialog.buttons = AddOnboardingButtons(dialog.object());
    dialog.buttons->bigButton->OnClick.Add(dialog, &T::OnConfirm);
    return dialog;
}

// The dialog takes only its first answer, so skipping also leaves while the service is being asked.
template <class T>
SceneObject& AddSkipButton(T& dialog) {
    return AddButton(dialog.object(), "Skip", dialog, &T::OnSkip).object();
}

void AddPermissionsDialogs(SceneObject& dialogs) {
    auto& location = AddPermissionsDialog<LocationPermissionsDialog>(dialogs, "Location");
    // Skipping is offered for as long as confirming is.
    auto& skipLocation = AddChild<ButtonWidget>(location.object(), "Skip");
    skipLocation.OnClick.Add(location, [&location] {
        if (location.buttons->bigButton->interactable()) location.OnSkip();
    });
    skipLocation.object().setActive(dialogs.scene().ports().device.info().isIPhone());
    AddPermissionsDialog<CameraPermissionsDialog>(dialogs, "Camera");
    AddPermissionsDialog<MicrophonePermissionsDialog>(dialogs, "Microphone");
    AddSkipButton(AddPermissionsDialog<BackgroundLocationPermissionsDialog>(dialogs, "BackgroundLocation"));
    AddSkipButton(AddPermissionsDialog<NotificationPermissionsDialog>(dialogs, "Notifications"));
}

void AddNotices(SceneObject& dialogs) {
    // The button brings the page back after the user has closed it.
    auto& username = AddDialog<CheckUsernameDialog>(dialogs, "CheckUsername");
    AddButton(username.object(), "Confirm", username, &CheckUsernameDialog::SetUsername);

    auto& version = AddDialog<IncompatibleVersionDialog>(dialogs, "IncompatibleVersion");
    version.text = AddChild<TextWidget>(version.object(), "Text");
    version.updateAppVersioniOS = {"dialogs.updateAppVersioniOS"};
    version.updateAppVersionAndroid = {"dialogs.updateAppVersionAndroid"};
}

void AddModal(SceneObject& parent) {
    auto& modal = AddChild<Modal>(parent, "Modal");
    SceneObject& box = modal.object();
    modal.animator = box.Add<Animator>(Modal::hideHash);
    modal.title = AddChild<TextWidget>(box, "Title");
    modal.message = AddChild<TextWidget>(box, "Message");
    modal.leftButton = AddButton(box, "Left", modal, &Modal::OnLeftButtonClick);
    modal.leftButtonText = modal.leftButton->object().Add<TextWidget>();
    modal.rightButton = AddButton(box, "Right", modal, &Modal::OnRightButtonClick);
    modal.rightButtonText = modal.rightButton->object().Add<TextWidget>();
}

}  // namespace

OnboardingButtons& AddOnboardingButtons(SceneObject& dialog) {
    auto& buttons = dialog.Add<OnboardingButtons>();
    buttons.bigButton = AddChild<ButtonWidget>(dialog, "Confirm");
    buttons.buttonImage = buttons.bigButton->object().Add<ImageWidget>();
    buttons.successMessage = AddHidden(dialog, "Success").Add<TextWidget>();
    buttons.errorMessage = AddHidden(dialog, "Error").Add<TextWidget>();
    return buttons;
}

void BuildDialogs(Scene& scene, SceneConfig& config) {
    auto& swipes = AddChild<SwipeDetector>(scene.root(), "Swipes");
    config.Apply("swipes.swipeThreshold", swipes.swipeThreshold);
    config.Apply("swipes.timeThreshold", swipes.timeThreshold);

    SceneObject& dialogs = AddChild<DialogManager>(scene.root(), "Dialogs").object();
    AddSignInDialogs(dialogs, config);
    AddPermissionsDialogs(dialogs);
    AddNotices(dialogs);
    AddModal(scene.root());
    AddSpotCreator(scene.root(), config);
}

}  // namespace Vantle::Sections
