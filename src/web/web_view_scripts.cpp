/*
 * Two small components that act through others: one calls the Android side once at start, the
 * other keeps the web view it finds at start and opens a fixed route in it on a click.
 */
#include "web/web_view_scripts.h"

#include "engine/log.h"
#include "platform/android_activity.h"
#include "platform/ports.h"
#include "web/vantle_web_view.h"

namespace Vantle::UI {

void DebugAndroidWebView::WhenStarted() {
    try {
        ports().androidActivity.CallOnNew(nativeClass, "enableWebViewDebugging");
        EngineLog::Info("Enabled Chrome debugging of Android web view");
    } catch (const std::exception& failure) {
        // A std::exception ends here in the log, so the start goes on without debugging.
        EngineLog::Info("Failed to enable Chrome debugging of Android web view");
        EngineLog::Info(failure.what());
    }
}

}  // namespace Vantle::UI

void WebViewToggle::WhenStarted() {
    webView = Vantle::UI::VantleWebView::instance;
}

void WebViewToggle::OnClick() {
    webView->ShowFullscreen("/spots/add");
}
