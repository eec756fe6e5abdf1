#pragma once

#include "support/app_test.h"
#include "web/vantle_web_view.h"

namespace Vantle::Testing {

class WebTest : public AppTest {
protected:
    static UI::VantleWebView& view() { return *UI::VantleWebView::instance; }

    // Long enough for a page to slide out and another to slide in.
    void Settle() { Run(0.9); }
    void Receive(const std::string& message) {
        browser.SendMessage(message);
        Step();
    }
    // The routes that the page was given since the last call, without their parameters.
    std::vector<std::string> TakeRoutes() {
        std::vector<std::string> routes;
        for (const std::string& script : browser.ScriptsWith(".history.")) {
            const std::size_t start = script.find('\'') + 1;
            routes.push_back(script.substr(start, script.find("lat=") - 1 - start));
        }
        browser.scripts.clear();
        return routes;
    }
    long Errors() const { return std::ranges::count(log, LogLevel::Error, &LogMessage::level); }

    FakeBrowser& browser = platform.browser;
};

}  // namespace Vantle::Testing
