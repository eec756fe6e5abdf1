#pragma once

#include <string>

#include "engine/component.h"

namespace Vantle::UI {

class VantleWebView;

// Has the Android side open its browser to remote debugging.
class DebugAndroidWebView : public Component {
public:
    std::string nativeClass = "app.vantle.WebViewDebugging";

private:
    void WhenStarted() override;
};

}  // namespace Vantle::UI

// A button that opens the page for adding a spot.
class WebViewToggle : public Vantle::Component {
public:
    void OnClick();

    Vantle::Handle<Vantle::UI::VantleWebView> webView;

private:
    void WhenStarted() override;
};
