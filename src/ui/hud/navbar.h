#pragma once

#include <optional>

#include "engine/animator.h"
#include "engine/scene_object.h"
#include "engine/widgets.h"
#include "platform/texts.h"

namespace Vantle::UI {

enum class NavbarState { Disconnected, LoggingIn, Loading, Wait1, Ready };

// The top bar: the state of the connection until the user is signed in, then the buttons.
class Navbar : public Component {
public:
    static inline Handle<Navbar> instance;

    void SetState(NavbarState state);
    void SetLoggedIn();
    void SetDisconnected();
    void ShowStatus() { SetStatusShown(true); }
    void HideStatus() { SetStatusShown(false); }
    void EnableMediaCaptureMode();
    void DisableMediaCaptureMode();

    Handle<Animator> animator;
    Handle<SceneObject> buttons, radarButton, status;
    Handle<TextWidget> statusText;
    Handle<ImageWidget> statusLight;
    Color connected{0, 1, 0, 1};
    Color connecting{1, 0.92156863f, 0.015686275f, 1};
    Color disconnected{1, 0, 0, 1};
    // One that is not set leaves the status text as it was.
    std::optional<LocalizedText> stringConnecting, stringLoggingIn, stringLoading, stringWait1, stringReady;

private:
    void WhenWoken() override;
    void WhenStarted() override;
    void SetStatusShown(bool shown);
};

}  // namespace Vantle::UI
