#include "platform/apple_sign_in.h"
#include "platform/ports.h"
#include "scene/dialog_parts.h"
#include "scene/sections.h"
#include "ui/dialogs/login_dialog.h"
#include "ui/dialogs/login_links.h"
#include "ui/dialogs/onboarding_dialog.h"
#include "ui/dialogs/register_dialog.h"
#include "ui/dialogs/reset_password_dialog.h"
#include "ui/dialogs/toggleable_password_field.h"
#include "ui/swipe/onboarding_swipe.h"

namespace Vantle::Sections {
namespace {

using namespace UI;

LoginInputField& AddField(SceneObject& dialog, std::string name, LoginInputFieldType type) {
    auto& field = AddChild<LoginInputField>(dialog, std::move(name));
    field.type = type;
    field.input = field.object().Add<InputWidget>();
    field.feedback = field.object().Add<LoginInputFieldFeedback>();
    field.feedback->success = AddHidden(field.object(), "Success");
    field.feedback->error = AddHidden(field.object(), "Error");
    return field;
}

LoginInputField& AddPasswordField(SceneObject& dialog) {
    LoginInputField& field = AddField(dialog, "Password", LoginInputFieldType::Standard);
    field.input->setContentType(InputWidget::ContentType::Password);

    auto& toggle = field.object().Add<ToggleablePasswordField>();
    toggle.inputField = field.input;
    toggle.visibleIcon = "visibility";
    toggle.invisibleIcon = "visibility_off";
    auto& button =
        AddButton(field.object(), "Toggle", toggle, &ToggleablePasswordField::TogglePasswordVisibility);
    button.OnPointerDown.Add(toggle, &ToggleablePasswordField::SaveCaretPosition);
    toggle.visibilityToggle = button.object().Add<ImageWidget>();
    toggle.visibilityToggle->setSprite(toggle.invisibleIcon);
    return field;
}

// The social buttons and the legal links, which every way of signing in offers.
void AddSignInParts(SignInDialog& dialog, SceneConfig& config) {
    SceneObject& object = dialog.object();
    dialog.buttons = AddOnboardingButtons(object);
    dialog.serverUnreachable = {"dialogs.serverUnreachable"};
    AddScriptButton(object, "Apple", &SocialLoginButton::SignInWithApple)
        .object()
        .setActive(dialog.ports().appleSignIn.supported());
    AddScriptButton(object, "Facebook", &SocialLoginButton::SignInWithFacebook);
    AddScriptButton(object, "Google", &SocialLoginButton::SignInWithGoogle);
    auto& links = AddChild<TextWidget>(object, "Legal").object().Add<LoginFormLinks>();
    config.Apply("dialogs.webAddress", links.webAddress);
}

void AddForm(PasswordDialog& dialog, LoginInputFieldType usernameType, SceneConfig& config) {
    AddSignInParts(dialog, config);
    dialog.username = AddField(dialog.object(), "Username", usernameType);
    dialog.password = AddPasswordField(dialog.object());
    dialog.loginError = {"dialogs.loginError"};
}

void AddPictures(SceneObject& dialog) {
    auto& swipe = dialog.Add<OnboardingSwipe>();
    swipe.imagesContainer = AddChild<RectWidget>(dialog, "Pictures");
    for (const char* name : {"Discover", "Drop", "Layers", "Friends"}) {
        swipe.imagesContainer->object().CreateChild(name);
    }
    auto& dots = AddChild<PageIndicator>(dialog, "Dots");
    dots.selectedPage = AddChild<RectWidget>(dots.object(), "Selected");
    // Three steps and one dot fill the row.
    dots.selectedPage->SetAnchors({0, 0}, {1 - 3 * dots.step, 1});
    swipe.pageIndicator = dots;
}

void AddOnboarding(SceneObject& dialogs, SceneConfig& config) {
    auto& dialog = AddDialog<OnboardingDialog>(dialogs, "Onboarding");
    AddSignInParts(dialog, config);
    dialog.loginError = {"dialogs.providerError"};
    dialog.buttons->bigButton->OnClick.Add(dialog.object().Add<LoginLinks>(),
                                           &LoginLinks::ShowRegisterDialog);
    AddScriptButton(dialog.object(), "ToLogin", &LoginLinks::ShowLoginDialog);
    AddPictures(dialog.object());
}

void AddLogin(SceneObject& dialogs, SceneConfig& config) {
    auto& dialog = AddDialog<LoginDialog>(dialogs, "Login");
    AddForm(dialog, LoginInputFieldType::UserNameOrEmail, config);
    dialog.usernameLocalized = {"dialogs.username"};
    dialog.usernameEmailLocalized = {"dialogs.usernameOrEmail"};
    dialog.buttons->bigButton->OnClick.Add(dialog, &LoginDialog::Login);
    AddScriptButton(dialog.object(), "ToRegister", &LoginLinks::ShowRegisterDialog);
    AddScriptButton(dialog.object(), "ToReset", &LoginLinks::ShowForgotPasswordDialog);
}

void AddRegister(SceneObject& dialogs, SceneConfig& config) {
    auto& dialog = AddDialog<RegisterDialog>(dialogs, "Register");
    AddForm(dialog, LoginInputFieldType::UserName, config);
    dialog.email = AddField(dialog.object(), "Email", LoginInputFieldType::Email);
    dialog.emailBlank = {"dialogs.emailBlank"};
    dialog.emailInvalid = {"dialogs.emailInvalid"};
    dialog.buttons->bigButton->OnClick.Add(dialog, &RegisterDialog::Register);
    AddScriptButton(dialog.object(), "ToLogin", &LoginLinks::ShowLoginDialog);
}

void AddResetPassword(SceneObject& dialogs) {
    auto& dialog = AddDialog<ResetPasswordDialog>(dialogs, "ResetPassword");
    dialog.email = AddField(dialog.object(), "Email", LoginInputFieldType::Email);
    dialog.buttons = AddOnboardingButtons(dialog.object());
    dialog.buttons->bigButton->OnClick.Add(dialog, &ResetPasswordDialog::ResetPassword);
    auto& back = AddScriptButton(dialog.object(), "ToLogin", &LoginLinks::ShowLoginDialog);
    back.object().component<ButtonWidget>()->OnClick.Add(dialog, &ResetPasswordDialog::ResetDialog);
}

}  // namespace

void AddSignInDialogs(SceneObject& dialogs, SceneConfig& config) {
    AddOnboarding(dialogs, config);
    AddLogin(dialogs, config);
    AddRegister(dialogs, config);
    AddResetPassword(dialogs);
}

}  // namespace Vantle::Sections
