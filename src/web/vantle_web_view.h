#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/json.h"
#include "util/logging.h"
#include "web/page_message.h"

namespace Vantle::inline Platform {
class Browser;
struct ScriptResult;
}  // namespace Vantle::inline Platform

namespace Vantle::UI {

// The screen edge that a page slides in from and out to.
enum class VantleWebViewTransition { None, Top, Left, Bottom, Right };

// Owns the one embedded browser. It loads the server's base page once and shows every other page as a
// route of it. Pages and app talk through messages and events (page_bridge.cpp).
class VantleWebView : public Component, public Util::ILoggable {
public:
    static inline Handle<VantleWebView> instance;

    // Without a path the page keeps its route. When requests overlap, the latest Show or Hide wins.
    void Show(std::optional<std::string> path, bool replace, bool toolbar, bool fullscreen, bool transparent,
              bool frosted, VantleWebViewTransition from);
    // The usual way: full screen and opaque, from the bottom, in place of the current history entry.
    void ShowFullscreen(std::optional<std::string> path);
    void Hide(bool resetRoute);
    void Hide(std::function<void()> completion, bool resetRoute);
    // A route that would leave the server's origin is refused.
    void SetRoute(const std::optional<std::string>& path, bool replace);
    void AutoLoginWithToken(const std::string& httpAuthToken);

    // The server's, with which every address of a page begins.
    static const std::string& baseUrl();
    std::string AddApplicationParameters(std::string address) const;
    std::string AddLocationParameters(std::string address) const;

    // A null `parameters` reaches the page as undefined.
    void SendEvent(const std::string& eventName, const Json& parameters = Json());
    // The same with the text of a JSON object.
    void SendEvent(const std::string& eventName, const std::string& parameters);
    void OnMessageReceived(const PageMessage& message);

    bool fullscreen() const { return _fullscreen; }
    void setFullscreen(bool fullscreen);
    bool transparent() const { return _transparent; }
    void setTransparent(bool transparent);
    bool frosted() const { return _frosted; }
    void setFrosted(bool frosted);
    void AdjustSize();

    // Insets of the framed view, in pixels.
    int paddingTop = 0, paddingLeft = 0, paddingRight = 0, paddingBottom = 580;
    float retryPageLoadDelay = 3;  // seconds
    std::string autoLoginPath = "/auto-login/";
    // These three have to match the server's pages.
    std::string bridgeObject = "vantleBridge";
    std::string messageScheme = "vantle-bridge";
    std::string userAgentWord = "VantleApp";

    // From the end of the slide-in until the end of the slide-out.
    bool open = false;
    // A page has finished loading, and nothing has gone wrong since.
    bool ready = false;
    std::string path;        // the latest route, without the app's parameters
    std::string currentUrl;  // the same as a full address
    // Regular expressions for the addresses that belong in the system browser.
    std::set<std::string> externalBrowserPatterns;
    VantleWebViewTransition lastTransition = VantleWebViewTransition::None;

    // The path is empty when the page kept its route.
    Event<const std::string& /*path*/> OnShow, OnShown;
    Event<> OnHide, OnHidden;
    Event<const std::string& /*url*/> OnLoaded;

private:
    struct Presentation;
    // Hides that overlap share one slide and one reset.
    struct PendingHide {
        bool resetRoute;
        std::vector<std::function<void()>> completions;
    };

    void WhenWoken() override;
    void WhenStarted() override;

    Browser& browser();
    bool AcceptRoute(const std::string& route);
    void RunBridgeScript(const std::string& script, std::function<void(const ScriptResult&)> failed);

    void ShowWebView(const Presentation& presentation, unsigned request);
    void BeginHide(std::function<void()> completion, bool resetRoute);
    Routine SlideOut();
    void FinishHide();

    void OnPageStarted(const std::string& url);
    void OnPageFinished(int status, const std::string& url);
    void OnPageErrorReceived(int status, const std::string& message);
    void OnWebContentProcessTerminated();
    void OnMessageAddress(const std::string& address, const std::string& senderUrl);

    bool _fullscreen = true;
    bool _transparent = false;
    bool _frosted = false;
    bool browserCreated_ = false;
    unsigned latestRequest_ = 0;
    std::optional<PendingHide> pendingHide_;
};

}  // namespace Vantle::UI
