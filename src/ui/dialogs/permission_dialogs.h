#pragma once

#include <string>

#include "ui/dialogs/dialog.h"
#include "ui/dialogs/onboarding_buttons.h"

// The onboarding asks for location, camera, microphone and, where the radar is preferred, background
// location. Each dialog leaves by showing the next.
namespace Vantle::UI {

class PermissionsDialog : public LoggingDialog {
public:
    Handle<OnboardingButtons> buttons;
};

// A permission without which the app cannot work: the dialog stays until it is granted.
class RequiredPermissionsDialog : public PermissionsDialog {
public:
    virtual void OnConfirm();

protected:
    explicit RequiredPermissionsDialog(std::string permission) : permission_(std::move(permission)) {}
    void WhenEnabled() override;
    virtual void GoOn() = 0;

private:
    bool granted() const;

    std::string permission_;
};

class LocationPermissionsDialog : public RequiredPermissionsDialog {
public:
    LocationPermissionsDialog();
    std::string type() const override { return "locationPermissions"; }
    void OnConfirm() override;
    // Only on an iPhone.
    void OnSkip();

private:
    void WhenEnabled() override;
    void GoOn() override;
};

class CameraPermissionsDialog : public RequiredPermissionsDialog {
public:
    CameraPermissionsDialog();
    std::string type() const override { return "cameraPermissions"; }

private:
    void WhenEnabled() override;
    void GoOn() override;
};

class MicrophonePermissionsDialog : public PermissionsDialog {
public:
    std::string type() const override { return "microphonePermissions"; }
    void OnConfirm();

private:
    void WhenEnabled() override;
};

class BackgroundLocationPermissionsDialog : public PermissionsDialog {
public:
    std::string type() const override { return "backgroundLocationPermissions"; }
    void OnConfirm();
    void OnSkip();

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Answer(bool granted);

    // Skipping, the service and a second skip may all answer while the dialog is shown.
    bool answered_ = false;
};

// Registered, but not part of the onboarding's chain.
class NotificationPermissionsDialog : public PermissionsDialog {
public:
    std::string type() const override { return "notificationPermissions"; }
    void OnConfirm();
    void OnSkip();

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Answer(bool granted);

    // Skipping, the service and a second skip may all answer while the dialog is shown.
    bool answered_ = false;
};

}  // namespace Vantle::UI
