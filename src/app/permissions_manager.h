#pragma once

#include <functional>
#include <string>

#include "app/nullable_bool.h"
#include "engine/component.h"
#include "platform/texts.h"
#include "util/logging.h"

namespace Vantle::App {

// Asks for the permissions that capture needs, and keeps the answer about saving to the photo album.
class PermissionsManager : public Component, public Util::ILoggable {
public:
    static inline Handle<PermissionsManager> instance;

    // May be empty, and may be called before the request returns.
    using Answer = std::function<void(bool granted)>;

    void RequestCameraAccess(Answer answer);
    // Asks once per run of the app.
    void RequestMicrophoneAccess(Answer answer);
    // Asks whatever was answered before.
    void NativeRequestMicrophoneAccess(Answer answer);

    // Answers through the two events.
    void RequestExternalStorageWriteAccess();
    // The same behind a question box.
    void RequestExternalStorageAccess(Answer answer, const std::string& title, const std::string& message);

    void RequestAlbumAccessWithDialog(Answer answer);
    void RequestAlbumAccess(Answer answer = {});
    void SetAlbumSavePreference(bool accepted);

    Event<> OnExternalStorageAccessGranted, OnExternalStorageAccessDenied;

    bool requesting = false;  // storage access
    NullableBool microphoneEnabled = NullableBool::Null;
    LocalizedText stringSkip, stringSave, stringSaveToAlbumTitle, stringSaveToAlbumMessage;

private:
    void WhenWoken() override { instance = this; }
    void WhenFocusChanged(bool focused) override;
    Routine AskFor(std::string permission, Answer answer);
    void AskInBox(const std::string& title, const std::string& message, const Answer& answer,
                  void (PermissionsManager::*request)(Answer));
    void RequestStorageOnce(Answer answer);
};

}  // namespace Vantle::App
