/*
 * Asks for camera, microphone, storage and album access and hands a yes or no to a callback.
 * Camera and microphone share a routine that requests, waits and then reads the permission. The
 * storage answer is read when the app regains focus and travels through two events, which
 * RequestStorageOnce turns into one callback. A yes for the album is kept in the settings and
 * spares later questions. Requests behind a question box reach the system only after its right
 * button is clicked.
 */
#include "app/permissions_manager.h"

#include <fmt/format.h>

#include <array>

#include "app/settings_manager.h"
#include "platform/gallery.h"
#include "platform/permissions.h"
#include "platform/ports.h"
#include "platform/text.h"
#include "ui/dialogs/modal.h"

namespace Vantle::App {
namespace {

// App time, which stands still while the system's prompt has the app paused.
constexpr double PROMPT_SECONDS = 1;

// Callers may pass an empty Answer; calling an empty std::function would throw.
void Reply(const PermissionsManager::Answer& answer, bool granted) {
    if (answer) answer(granted);
}

NullableBool Answered(bool yes) {
    return yes ? NullableBool::True : NullableBool::False;
}

// Null and False both count as not accepted, so an earlier refusal does not stop a new request.
bool AlbumAccepted() {
    return SettingsManager::instance->settings.state.savePhotosToAlbum == NullableBool::True;
}

}  // namespace

void PermissionsManager::RequestCameraAccess(Answer answer) {
    Log("RequestCameraAccess", "Requesting Camera Access");
    StartRoutine(AskFor(CAMERA_PERMISSION, [this, answer](bool granted) {
        Log("RequestCameraAccess", fmt::format("Camera Access granted: {}", BoolText(granted)));
        Reply(answer, granted);
    }));
}

void PermissionsManager::RequestMicrophoneAccess(Answer answer) {
    Log("RequestMicrophoneAccess");
    // Null means that no answer has come in during this run. After that a refusal is repeated from
    // memory just like a grant, without a prompt.
    if (microphoneEnabled == NullableBool::Null) return NativeRequestMicrophoneAccess(std::move(answer));
    Reply(answer, microphoneEnabled == NullableBool::True);
}

void PermissionsManager::NativeRequestMicrophoneAccess(Answer answer) {
    Log("NativeRequestMicrophoneAccess", "Requesting Microphone Access");
    StartRoutine(AskFor(MICROPHONE_PERMISSION, [this, answer](bool granted) {
        Log("NativeRequestMicrophoneAccess",
            fmt::format("Vantle -> Microphone Access granted: {}", BoolText(granted)));
        // Set before the reply, so a callback that asks again already finds the answer.
        microphoneEnabled = Answered(granted);
        Reply(answer, granted);
    }));
}

// Both parameters are taken by value because the routine outlives the call; references could
// dangle after the wait. A permission already granted skips the request and the wait.
Routine PermissionsManager::AskFor(std::string permission, Answer answer) {
    Permissions& permissions = ports().permissions;
    if (!permissions.Granted(permission)) {
        permissions.Request(permission);
        co_await WaitSeconds(PROMPT_SECONDS);
    }
    // Reads the state anew. If the user has not decided by now, this answers false.
    answer(permissions.Granted(permission));
}

// With access already granted the event is raised inside this call, so listeners must be added
// beforehand.
void PermissionsManager::RequestExternalStorageWriteAccess() {
    if (ports().permissions.Granted(STORAGE_PERMISSION)) return OnExternalStorageAccessGranted.Raise();
    requesting = true;
    ports().permissions.Request(STORAGE_PERMISSION);
}

void PermissionsManager::WhenFocusChanged(bool focused) {
    // Losing focus returns before the exchange and leaves the flag set. Regaining it clears the
    // flag in the same step, so one request raises one event and other focus changes raise none.
    if (!focused || !std::exchange(requesting, false)) return;
    const bool granted = ports().permissions.Granted(STORAGE_PERMISSION);
    (granted ? OnExternalStorageAccessGranted : OnExternalStorageAccessDenied).Raise();
}

void PermissionsManager::RequestExternalStorageAccess(Answer answer, const std::string& title,
                                                      const std::string& message) {
    AskInBox(title, message, answer, &PermissionsManager::RequestStorageOnce);
}

void PermissionsManager::RequestStorageOnce(Answer answer) {
    // The ids exist only once Add has returned, yet the listeners need them for their own removal.
    // The shared array is therefore captured first and filled afterwards.
    const auto listeners = std::make_shared<std::array<ListenerId, 2>>();
    const auto finish = [this, listeners, answer](bool granted) {
        OnExternalStorageAccessGranted.Remove((*listeners)[0]);
        OnExternalStorageAccessDenied.Remove((*listeners)[1]);
        Reply(answer, granted);
    };
    *listeners = {OnExternalStorageAccessGranted.Add(*this, [finish] { finish(true); }),
                  OnExternalStorageAccessDenied.Add(*this, [finish] { finish(false); })};
    // Comes last, since it may raise an event at once and finish needs both ids by then.
    RequestExternalStorageWriteAccess();
}

void PermissionsManager::RequestAlbumAccessWithDialog(Answer answer) {
    if (AlbumAccepted()) return Reply(answer, true);
    const Texts& texts = ports().texts;
    AskInBox(texts.Get(stringSaveToAlbumTitle), texts.Get(stringSaveToAlbumMessage), answer,
             &PermissionsManager::RequestAlbumAccess);
}

void PermissionsManager::RequestAlbumAccess(Answer answer) {
    if (AlbumAccepted()) return Reply(answer, true);
    ports().gallery.RequestWritePermission(WhileAlive(*this, [this, answer](bool granted) {
        // Saved before the reply, a refusal included.
        SetAlbumSavePreference(granted);
        Reply(answer, granted);
    }));
}

void PermissionsManager::SetAlbumSavePreference(bool accepted) {
    SettingsManager::instance->settings.state.savePhotosToAlbum = Answered(accepted);
    SettingsManager::instance->Save();
}

// The left button answers false without any request; the right one passes the answer on to the
// given method. Both hold their own copy of it, as the box stays open after this call returns.
void PermissionsManager::AskInBox(const std::string& title, const std::string& message, const Answer& answer,
                                  void (PermissionsManager::*request)(Answer)) {
    UI::Modal::instance->Show({
        .title = title,
        .message = message,
        .leftButton = ports().texts.Get(stringSkip),
        .rightButton = ports().texts.Get(stringSave),
        .OnLeftButtonClick = [answer] { Reply(answer, false); },
        .OnRightButtonClick = WhileAlive(*this, [this, request, answer] { (this->*request)(answer); }),
    });
}

}  // namespace Vantle::App
