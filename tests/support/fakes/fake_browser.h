/*
 * Imitates a browser whose page loads, messages, script results and slides are reported through
 * the fake loop, not inside the call that causes them. Load and Visit move the page, RunScript
 * checks which page is showing, and Show and Hide share Slide. The public fields hold what the app
 * has set and let a test change how the browser behaves.
 */
#pragma once

#include <vector>

#include "platform/browser.h"
#include "support/fakes/fake_loop.h"

namespace Vantle::Testing {

// Behaves like a browser that shows the server's pages, until a test tells it otherwise.
class FakeBrowser : public Browser {
public:
    explicit FakeBrowser(FakeLoop& loop) : loop_(loop) {}

    void SetSwitches(const Switches& value) override { switches = value; }
    void SetMessageScheme(const std::string& value) override { scheme = value; }
    std::string userAgent() const override { return agent; }
    void setUserAgent(const std::string& text) override { agent = text; }
    void SetFrame(const Area& value) override { frame = value; }
    void SetBackground(Color color) override { background = color; }
    void SetToolbarShown(bool value) override { toolbarShown = value; }
    void Load(const std::string& url) override {
        loads.push_back(url);
        // With loadsFinish off the address is only recorded; the page stays where it was until the
        // test calls Visit.
        if (loadsFinish) Visit(url);
    }
    void Reload() override { ++reloads; }
    void RunScript(const std::string& script, const std::string& origin,
                   std::function<void(const ScriptResult&)> done) override {
        // The origin must be the whole address or be followed by a slash or question mark, so a
        // longer host name that merely begins with it does not match.
        const bool runs =
            pageUrl == origin || pageUrl.starts_with(origin + "/") || pageUrl.starts_with(origin + "?");
        if (runs) scripts.push_back(script);
        // The outcome is settled now against the current page, even if the page changes before the
        // loop delivers it.
        loop_.Post(
            [done, result = runs ? scriptResult : ScriptResult{"-1", "Another origin"}] { done(result); });
        // Posted after the script's result, so the caller gets that first and the sign-in message
        // second.
        if (runs && acceptsWebSignIn && script.find("/auto-login/") != script.npos)
            SendMessage("autoLoginSuccess");
    }
    bool Show(SlideEdge from, double seconds, std::function<void()> done) override {
        return Slide(true, from, seconds, std::move(done));
    }
    bool Hide(SlideEdge to, double seconds, std::function<void()> done) override {
        return Slide(false, to, seconds, std::move(done));
    }

    // The page goes to an address.
    void Visit(const std::string& url) {
        loop_.Post([this, url] {
            OnPageStarted.Raise(url);
            // The address changes between the two events: a listener to OnPageStarted still finds
            // the old page, one to OnPageFinished the new one.
            pageUrl = url;
            OnPageFinished.Raise(200, url);
        });
    }
    // The page sends a message, given as "name?argument=value".
    void SendMessage(const std::string& message) {
        // The scheme and page are read when the loop runs this, so a message sent right after
        // Visit comes from the new page.
        loop_.Post([this, message] { OnMessage.Raise(scheme + "://" + message, pageUrl); });
    }
    // The scripts that contain the text.
    std::vector<std::string> ScriptsWith(std::string_view part) const {
        std::vector<std::string> matches = scripts;
        std::erase_if(matches, [&](const std::string& script) { return script.find(part) == script.npos; });
        return matches;
    }

    bool loadsFinish = true, acceptsWebSignIn = true, animates = true;
    ScriptResult scriptResult{"0", ""};

    Switches switches;
    std::string scheme, agent = "TestBrowser/1", pageUrl;
    Area frame;
    Color background{0};
    bool shown = false, toolbarShown = false;
    SlideEdge lastEdge = SlideEdge::None;
    std::vector<std::string> loads, scripts;
    int reloads = 0;

private:
    // Returns whether a slide began. When it returns false, done is dropped and will not be
    // called.
    bool Slide(bool in, SlideEdge edge, double seconds, std::function<void()> done) {
        lastEdge = edge;
        // The exchange must come first, so that shown is updated even when animation is off.
        if (std::exchange(shown, in) == in || !animates) return false;
        loop_.After(seconds, std::move(done));
        return true;
    }

    FakeLoop& loop_;
};

}  // namespace Vantle::Testing
