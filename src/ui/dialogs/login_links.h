#pragma once

#include <string>

#include "engine/component.h"

// The links and buttons around the sign-in forms.
namespace Vantle::UI {

class LoginLinks : public Component {
public:
    void ShowLoginDialog();
    void ShowRegisterDialog();
    void ShowForgotPasswordDialog();
};

class SocialLoginButton : public Component {
public:
    void SignInWithApple();
    void SignInWithFacebook();
    void SignInWithGoogle();
};

// Opens the terms and the privacy page for the text on its object.
class LoginFormLinks : public Component {
public:
    void OnPointerClick(const std::string& linkId);

    std::string webAddress;  // when empty, the server's

private:
    void WhenWoken() override;
};

}  // namespace Vantle::UI
