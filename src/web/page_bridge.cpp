/*
 * Connects the pages in the web view with the app in both directions. An incoming message address
 * passes an origin check, is parsed and logged, and then goes by its name through HANDLERS to a
 * function that calls the view or a manager; a standard exception on the way ends as a log entry.
 * Outgoing events become a script that calls onEvent on the page's bridge object.
 */
#include <fmt/format.h>

#include "app/application_manager.h"
#include "app/notification_manager.h"
#include "app/permissions_manager.h"
#include "app/settings_manager.h"
#include "capture/recording_controller.h"
#include "content/layers/layers_manager.h"
#include "platform/browser.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/share_sheet.h"
#include "platform/text.h"
#include "ui/user_interface_manager.h"
#include "users/user_manager.h"
#include "util/redaction.h"
#include "web/page_address.h"
#include "web/vantle_web_view.h"

namespace Vantle::UI {
namespace {

using App::ApplicationManager;
using App::NotificationManager;
using App::PermissionsManager;
using Layers::LayersManager;
using Users::UserManager;

// Each handler reads all its required arguments before it changes anything.
using Message = const PageMessage&;
using Handler = void (*)(VantleWebView&, Message);

void SwitchRoute(VantleWebView& view, Message message) {
    // The defaults differ: without its argument, fullscreen is on and transparent is off. A value
    // other than "true" switches either off.
    view.Show(message.Required("path"), true, false,
              message.Optional("fullscreen").value_or("true") == "true",
              message.Optional("transparent") == "true", false, VantleWebViewTransition::Bottom);
}

void SetViewMode(VantleWebView& view, Message message) {
    // Each setting is touched only if the message carries it, so a page can change one and leave
    // the others as they are.
    if (const auto value = message.Optional("fullscreen")) view.setFullscreen(value == "true");
    if (const auto value = message.Optional("transparent")) view.setTransparent(value == "true");
    if (const auto value = message.Optional("frosted")) view.setFrosted(value == "true");
}

void AddExternalBrowserPattern(VantleWebView& view, Message message) {
    const std::string& pattern = message.Required("pattern");
    // The check comes before the insert, so an invalid pattern never gets into the set; the
    // exception ends up in the log.
    if (!IsValidPattern(pattern)) throw std::invalid_argument("Not a regular expression: " + pattern);
    view.externalBrowserPatterns.insert(pattern);
    view.Log("OnMessageReceived", "Adding external browser pattern: " + pattern);
}

void ShareLocation(VantleWebView& view, Message message) {
    // Nothing is put between the text and the address, so the page has to end its text with a
    // space if it wants one.
    const std::string text = message.Required("text") + view.baseUrl() + message.Required("path");
    view.ports().shareSheet.ShareText({.subject = message.Required("subject"), .text = text});
}

void ShareText(VantleWebView& view, Message message) {
    const auto subject = message.Optional("subject"), text = message.Optional("text");
    // An incomplete request ends here quietly: nothing is shared and no error is logged.
    if (!subject || !text) return;
    SharedText shared{.subject = *subject, .text = *text, .title = message.Optional("title")};
    const auto package = message.Optional("androidPackage"), className = message.Optional("androidClass");
    // A target needs both package and class; with one alone the text is shared without a target.
    if (package && className) shared.target = {*package, *className};
    view.ports().shareSheet.ShareText(shared);
}

void ReceiveBeam(VantleWebView& view, Message message) {
    UserInterfaceManager::instance->ReceiveBeam(
        message.Required("contextType"), message.Required("contextRef"), message.Required("contextName"));
    // Hiding comes last, so an exception from the lines above leaves the page open.
    view.Hide(true);
}

void SendBeam(VantleWebView& view, Message) {
    UserInterfaceManager::instance->SendBeam();
    view.Hide(true);
}

void ChangeSpotLayers(VantleWebView&, Message message) {
    const std::string& spotId = message.Required("spotId");
    const std::optional<Json> active = ParseJson(message.Required("active"));
    // Text that does not parse and JSON of another type, such as an object, are refused alike,
    // before the layers are touched.
    if (!active || !active->is_array())
        throw std::invalid_argument("The argument \"active\" is not a JSON array");
    LayersManager::instance->ChangeSpotLayers(spotId, Layers::LayerSet(*active));
}

void UpdateNotificationsCount(VantleWebView&, Message message) {
    // Both numbers are read before either is set, so a bad second one cannot leave the counts half
    // updated.
    const int active = message.RequiredInteger("activeCount"),
              unread = message.RequiredInteger("unreadCount");
    NotificationManager::instance->setActiveCount(active);
    NotificationManager::instance->setUnreadCount(unread);
}

void SetQuickPhotoShots(bool enabled) {
    App::SettingsManager::instance->settings.state.quickPhotoShots = enabled;
    // Has to follow the assignment, since it is the changed state that should be saved.
    App::SettingsManager::instance->Save();
}

void AutoLoginSuccess(VantleWebView& view, Message) {
    view.Log("Vantle -> WebView: autoLoginSuccess message received");
    // The view goes to the root route before the user manager is told, so whatever that starts
    // comes after the change of route.
    view.SetRoute("/", true);
    UserManager::instance->OnWebViewAutoLoginSuccess();
}

void EnableMediaCaptureMode(VantleWebView&, Message message) {
    const std::string& name = message.Required("mode");
    // Photo is also the answer to an unknown mode, which raises no error.
    RecordingMode mode = RecordingMode::Photo;
    if (name == "audio") mode = RecordingMode::Audio;
    if (name == "video") mode = RecordingMode::Video;
    if (UserInterfaceManager::instance) UserInterfaceManager::instance->EnableMediaCaptureMode(mode);
}

void ContentEditorReady(VantleWebView&, Message message) {
    const auto spotId = message.Optional("spotId");
    // Without a spot id or a recording controller the message has no effect.
    if (spotId && RecordingController::instance) RecordingController::instance->OnContentEditorReady(*spotId);
}

void SetUploadEntityReference(VantleWebView&, Message message) {
    const std::string& entityId = message.Required("entityId");
    const std::string& contentId = message.Required("contentId");
    // The type is read before the controller is looked for, so all three arguments are demanded
    // even when nothing comes of the message.
    if (message.Required("type") != "spot" || !RecordingController::instance) return;
    RecordingController::instance->OnUploadEntityReferenceReceived(Networking::EntityReferenceType::Spot,
                                                                   entityId, contentId);
}

void RetryMediaUpload(VantleWebView&, Message) {
    if (RecordingController::instance) RecordingController::instance->RetryUpload();
}

// For a message without arguments that is one call of a manager.
template <class Manager, auto method, auto... arguments>
void Call(VantleWebView&, Message) {
    (*Manager::instance.*method)(arguments...);
}

// Handlers are plain function pointers, so a lambda here must not capture anything. The keys are
// views and do not own their text, so they must be literals or other text that outlives the map.
const std::map<std::string_view, Handler> HANDLERS{
    {"close", [](VantleWebView& view, Message) { view.Hide(true); }},
    {"switchRoute", SwitchRoute},
    {"setViewMode", SetViewMode},
    {"addExternalBrowserPattern", AddExternalBrowserPattern},
    {"removeExternalBrowserPattern",
     [](VantleWebView& view, Message message) {
         // Erasing a pattern that was never added does nothing.
         view.externalBrowserPatterns.erase(message.Required("pattern"));
     }},
    {"openUrl", [](VantleWebView& view,
                   Message message) { view.ports().device.OpenInSystemBrowser(message.Required("url")); }},
    {"shareLocationViaApp", ShareLocation},
    {"shareTextViaApp", ShareText},
    {"receiveBeam", ReceiveBeam},
    {"sendBeam", SendBeam},
    {"confirmLayerJoin",
     [](VantleWebView&, Message message) {
         LayersManager::instance->ConfirmLayerJoin(message.Required("layerId"));
     }},
    {"changeSpotLayers", ChangeSpotLayers},
    {"updateGroupLayers", Call<UserManager, &UserManager::UpdateGroupLayers>},
    {"enableNotifications",
     [](VantleWebView&, Message message) {
         NotificationManager::instance->EnableNotifications(message.Required("group"));
     }},
    {"disableNotifications",
     [](VantleWebView&, Message message) {
         NotificationManager::instance->DisableNotifications(message.Required("group"));
     }},
    {"updateNotificationsCount", UpdateNotificationsCount},
    {"enableSaveToAlbum",
     [](VantleWebView&, Message) { PermissionsManager::instance->RequestAlbumAccess(); }},
    {"disableSaveToAlbum", Call<PermissionsManager, &PermissionsManager::SetAlbumSavePreference, false>},
    {"enableQuickPhotoShots", [](VantleWebView&, Message) { SetQuickPhotoShots(true); }},
    {"disableQuickPhotoShots", [](VantleWebView&, Message) { SetQuickPhotoShots(false); }},
    {"enableHighDefinitionMode", Call<ApplicationManager, &ApplicationManager::SetHighDefinitionMode, true>},
    {"disableHighDefinitionMode",
     Call<ApplicationManager, &ApplicationManager::SetHighDefinitionMode, false>},
    {"logout", Call<UserManager, &UserManager::Logout>},
    {"autoLoginSuccess", AutoLoginSuccess},
    {"autoLoginError", Call<UserManager, &UserManager::OnWebViewAutoLoginError>},
    {"linkWithApple", Call<UserManager, &UserManager::LinkWithApple>},
    {"linkWithFacebook", Call<UserManager, &UserManager::LinkWithFacebook>},
    {"linkWithGoogle", Call<UserManager, &UserManager::LinkWithGoogle>},
    {"enableMediaCaptureMode", EnableMediaCaptureMode},
    {"contentEditorReady", ContentEditorReady},
    {"setUploadEntityReference", SetUploadEntityReference},
    {"retryMediaUpload", RetryMediaUpload},
    {"returnFromPhotoShot", [](VantleWebView&, Message) {}},
};

}  // namespace

void VantleWebView::OnMessageAddress(const std::string& address, const std::string& senderUrl) {
    // Both sides go through OriginOf, so an upper-case host or an explicit ":443" on an https
    // address does not make a page foreign.
    const std::string sender = OriginOf(senderUrl);
    // The check for empty is needed: if neither address had an origin, two empty strings would
    // compare as equal and the message would pass.
    if (sender.empty() || sender != OriginOf(baseUrl())) {
        // Just the origin is logged, which keeps the path and the query of the foreign page out of
        // the log.
        return LogError("OnMessageReceived",
                        fmt::format("Ignored a message from a foreign page ({})", sender));
    }
    const std::optional<PageMessage> message = PageMessage::Parse(address);
    if (!message) return LogError("OnMessageReceived", "Ignored a message without a name");
    OnMessageReceived(*message);
}

void VantleWebView::OnMessageReceived(const PageMessage& message) {
    // Logged before the lookup, so messages without a handler show up too. The raw text may carry
    // a login token, hence the redaction.
    Log("OnMessageReceived " + message.name, Util::WithoutSecrets(message.raw));
    const auto handler = HANDLERS.find(message.name);
    // An unknown name is not treated as an error.
    if (handler == HANDLERS.end()) return;
    // Handlers report bad arguments by throwing; caught here, one bad message does not disturb the
    // caller.
    try {
        handler->second(*this, message);
    } catch (const std::exception& failure) {
        LogError(failure.what());
    }
}

void VantleWebView::SendEvent(const std::string& eventName, const Json& parameters) {
    // The parameters go in as script, not as a quoted string, so onEvent receives an object, or
    // undefined for null. Spaces inside strings arrive changed: "b c" reaches the page as "b%20c".
    const std::string text =
        parameters.is_null() ? "undefined" : ReplaceAll(JsonText(parameters), " ", "%20");
    // The test of the window property lets a page without the bridge object yield 500 instead of
    // raising a script error. The event name is quoted by ScriptLiteral, so a quote in it cannot
    // end the literal.
    RunBridgeScript(
        fmt::format("window.{0} ? {0}.onEvent({1},{2}) : 500;", bridgeObject, ScriptLiteral(eventName), text),
        [this](const ScriptResult& result) {
            LogError(fmt::format("Error sending message to web view:\nresultCode: {}\npayload.data: {}",
                                 result.resultCode, result.data));
        });
}

void VantleWebView::SendEvent(const std::string& eventName, const std::string& parameters) {
    const std::optional<Json> object = ParseJson(parameters);
    // Parsing first keeps text that is not JSON out of the script. An array is refused, and so is
    // "null", although the other overload accepts a null value as no parameters.
    if (!object || !object->is_object()) {
        return LogError("SendEvent",
                        fmt::format("The parameters of \"{}\" are not a JSON object", eventName));
    }
    SendEvent(eventName, *object);
}

}  // namespace Vantle::UI
