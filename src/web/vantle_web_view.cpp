/*
 * Starts the embedded browser, loads the base page and keeps it alive. WhenStarted subscribes to
 * the browser's events before the first load, and those handlers then steer the loading: a
 * finished page sets ready and raises OnLoaded, an error clears ready and schedules a retry, an
 * ended content process reloads. Addresses that match externalBrowserPatterns are opened in the
 * system browser, after which the view returns to currentUrl, the address that the retry uses too.
 */
#include "web/vantle_web_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "net/network_connection_manager.h"
#include "platform/browser.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/text.h"
#include "util/redaction.h"

namespace Vantle::UI {
namespace {

using Util::WithoutSecrets;

std::string_view UserAgentSuffix(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::MacEditor:
        case RuntimePlatform::MacPlayer:
            return " (macOS)";
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::WindowsPlayer:
            return " (Windows)";
        case RuntimePlatform::IPhone:
            return " (iOS)";
        case RuntimePlatform::Android:
            return " (Android)";
        default:
            return "";
    }
}

}  // namespace

void VantleWebView::WhenWoken() {
    instance = this;
    ports().browser.SetSwitches({.autoplay = true, .inlineMedia = true, .remoteDebugging = true});
}

void VantleWebView::WhenStarted() {
    Log("Start");
    Browser& view = browser();
    const DeviceInfo& device = ports().device.info();
    view.setUserAgent(
        fmt::format("{} {}{}", view.userAgent(), userAgentWord, UserAgentSuffix(device.platform)));
    setTransparent(true);

    view.OnOrientationChanged.Add(*this, &VantleWebView::AdjustSize);
    view.OnMessage.Add(*this, &VantleWebView::OnMessageAddress);
    view.OnCloseRequested.Add(*this, [this] { Hide(true); });
    view.OnPageStarted.Add(*this, &VantleWebView::OnPageStarted);
    view.OnPageFinished.Add(*this, &VantleWebView::OnPageFinished);
    view.OnPageError.Add(*this, &VantleWebView::OnPageErrorReceived);
    view.OnContentProcessEnded.Add(*this, &VantleWebView::OnWebContentProcessTerminated);
    // By now browser() has run and set browserCreated_, without which AdjustSize returns at once.
    AdjustSize();

    currentUrl = AddLocationParameters(AddApplicationParameters(baseUrl()));
    view.Load(currentUrl);
    // The handler is called by hand here, so in the Windows editor ready and OnLoaded do not
    // depend on the browser's own event.
    if (device.isWindowsEditor()) OnPageFinished(200, currentUrl);
}

Browser& VantleWebView::browser() {
    // exchange returns the old flag and sets it in one step, so only the first call sets the
    // message scheme.
    if (!std::exchange(browserCreated_, true)) {
        Log("browser", "Creating the browser");
        ports().browser.SetMessageScheme(messageScheme);
    }
    return ports().browser;
}

const std::string& VantleWebView::baseUrl() {
    return Networking::NetworkConnectionManager::instance->baseUrl;
}

void VantleWebView::OnPageStarted(const std::string& url) {
    const std::string logged = WithoutSecrets(url);
    Log("OnPageStarted", logged);
    for (const std::string& pattern : externalBrowserPatterns) {
        Log("OnPageStarted", fmt::format("Pattern check: {} <> {}", pattern, logged));
        // The match needs the full address; only the log gets the redacted one.
        if (!PatternMatches(pattern, url)) continue;
        Log("OnPageStarted", "Pattern match: " + pattern);
        // Nothing here stops the embedded load; OnPageFinished brings the view back once it ends.
        ports().device.OpenInSystemBrowser(url);
        return;
    }
}

void VantleWebView::OnPageFinished(int /*status*/, const std::string& url) {
    Log("OnPageFinished", WithoutSecrets(url));
    ready = std::ranges::none_of(externalBrowserPatterns,
                                 [&](const std::string& pattern) { return PatternMatches(pattern, url); });
    if (ready) {
        OnLoaded.Raise(url);
    } else {
        // ready stays false until this load finishes in its turn.
        browser().Load(currentUrl);
    }
}

void VantleWebView::OnPageErrorReceived(int status, const std::string& /*message*/) {
    LogError("OnPageErrorReceived", std::to_string(status));
    ready = false;
    Log("Retry", fmt::format("Waiting {} seconds until auto-reload", NumberText(retryPageLoadDelay)));
    CallAfter(retryPageLoadDelay, [this] {
        // A page that finished during the wait has set ready, and a reload would throw it away.
        // currentUrl is read only after the wait, so a route set in the meantime is the one that
        // gets loaded.
        if (ready) return;
        Log("Retry", "Reloading " + WithoutSecrets(currentUrl));
        browser().Load(currentUrl);
    });
}

void VantleWebView::OnWebContentProcessTerminated() {
    Log("OnWebContentProcessTerminated", "Web view terminated; reloading.");
    browser().Reload();
}

}  // namespace Vantle::UI
