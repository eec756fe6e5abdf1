/*
 * Picks the web editor for a placed item by its type and shows the page that the editor names. The
 * editors are collected on waking; ShowDialog looks one up, asks it for a path and passes that to
 * the web view with the editor's own display settings.
 */
#include "web/web_view_manager.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "web/vantle_web_view.h"

namespace Vantle::UI {

void WebViewManager::WhenWoken() {
    instance = this;
    for (WebDialog* dialog : object().FindAllInChildren<WebDialog>()) {
        if (!dialogs.try_emplace(dialog->type(), dialog).second) {
            EngineLog::Error("Ignored a second web editor for the type " + dialog->type());
        }
    }
}

void WebViewManager::WhenStarted() {
    // VantleWebView sets its instance on waking, so it is read here rather than in WhenWoken.
    webview = VantleWebView::instance;
}

void WebViewManager::ShowDialog(const PlaceableObject& placeable, const std::string& usecase) {
    auto found = dialogs.find(placeable.type());
    // A type without an editor of its own falls back to the one for "spot".
    if (found == dialogs.end()) found = dialogs.find("spot");
    if (found == dialogs.end()) return EngineLog::Info("Dialog not found for placeable " + placeable.type());

    const WebDialog& dialog = *found->second;
    const std::optional<std::string> path = dialog.GetUrl(placeable, usecase);
    if (!path) {
        return EngineLog::Info(fmt::format("No dialog path for usecase {} and placeable object type {}",
                                           usecase, placeable.type()));
    }
    webview->Show(path, true, dialog.showToolbar(), dialog.appearance == WebDialogAppearance::fullscreen,
                  dialog.transparent, false, VantleWebViewTransition::Bottom);
}

}  // namespace Vantle::UI
