#pragma once

#include <functional>
#include <string>

#include "engine/event.h"
#include "engine/math.h"
#include "platform/port.h"

namespace Vantle::inline Platform {

enum class SlideEdge { None, Top, Left, Bottom, Right };

struct ScriptResult {
    std::string resultCode;  // "0" when the script ran to its end
    std::string data;        // its value as text, or what went wrong
};

// The one embedded browser.
class Browser : public Port {
public:
    struct Switches {
        bool autoplay = false, inlineMedia = false, remoteDebugging = false;
    };

    virtual void SetSwitches(const Switches& switches) = 0;
    // Navigations to this scheme are not loaded but reported as messages.
    virtual void SetMessageScheme(const std::string& scheme) = 0;
    virtual std::string userAgent() const = 0;
    virtual void setUserAgent(const std::string& text) = 0;
    // In screen pixels, counted from the top left.
    virtual void SetFrame(const Area& frame) = 0;
    virtual void SetBackground(Color color) = 0;
    virtual void SetToolbarShown(bool shown) = 0;
    virtual void Load(const std::string& url) = 0;
    virtual void Reload() = 0;
    // Runs only in a page whose origin is `origin`; in any other the result is a failure.
    virtual void RunScript(const std::string& script, const std::string& origin,
                           std::function<void(const ScriptResult&)> done) = 0;
    // Both fade and slide. When they answer false no animation began, and `done` never runs.
    virtual bool Show(SlideEdge from, double seconds, std::function<void()> done) = 0;
    virtual bool Hide(SlideEdge to, double seconds, std::function<void()> done) = 0;

    Event<> OnOrientationChanged, OnCloseRequested, OnContentProcessEnded;
    Event<const std::string& /*url*/> OnPageStarted;
    Event<int /*status*/, const std::string& /*url*/> OnPageFinished;
    Event<int /*status*/, const std::string& /*message*/> OnPageError;
    // The address exactly as the page wrote it, and the address of that page.
    Event<const std::string& /*message*/, const std::string& /*senderUrl*/> OnMessage;
};

}  // namespace Vantle::inline Platform
