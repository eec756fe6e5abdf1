#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTemporaryDir>

#include "desktop_app.h"
#include "desktop_support/dev_server.h"
#include "desktop_support/waiting.h"

namespace Vantle::Testing {

// The real app in its window, driven with real input, against the development server. A logged exception
// or QML warning fails the test. The helpers wait for what they need, and throw when it never comes.
class Journey : public ::testing::Test, public Tracked {
public:
    using Flags = std::vector<std::string>;
    static constexpr auto USER_NAME = "ana";
    static constexpr auto PASSWORD = "correct horse";

    Journey();
    ~Journey() override;

    // With --server, --data-dir, --credentials-file and `config`, before the flags given.
    void Launch(const Flags& flags = {});
    // Makes an account and stores its session, as after onboarding and the tutorial. `state` is laid over
    // the stored state.
    void StoreSession(const Json& state = Json::object());
    // StoreSession and Launch with all permissions granted, then waits until start-up has ended.
    void LaunchSignedIn(const Flags& flags = {}, const Json& state = Json::object());
    void AwaitStartup();
    // Closes the window and waits until the app has ended. Launch starts it again.
    void Quit();
    // The flags that Launch adds, for running the real program instead.
    Flags StandardFlags();

    // `target` is the path of a scene object that an item is bound to, or an item's objectName.
    QQuickItem* FindShown(const std::string& target) const;
    // Waits until it is shown and has stopped moving and fading.
    QQuickItem& AwaitItem(const std::string& target);
    QPoint CenterOf(const std::string& target);
    void Click(const std::string& target);
    void ClickAt(QPoint point);
    // Clicks the field and replaces its text.
    void Type(const std::string& target, const std::string& text);
    void TypeKeys(const std::string& text);
    void Await(const std::string& what, const std::function<bool()>& condition, double limitSeconds = 60);

    // Waits until the browser has slid in and shows the page of that name (see tools/devserver/README.md).
    void AwaitPage(const std::string& name);
    void AwaitPageClosed();
    // The value of a JavaScript expression in the current page, as text. None when it fails.
    std::optional<std::string> EvaluateInPage(const std::string& expression);
    void AwaitInPage(const std::string& condition);
    // These wait for the element, scroll to it and use the real mouse and keyboard.
    void ClickInPage(const std::string& selector);
    void TypeInPage(const std::string& selector, const std::string& text);

    // Saves build/PRESET/screenshots/NAME.png.
    void Screenshot(const std::string& name);
    // How many lines contain the text. Set VANTLE_TEST_LOG=1 to see them as they come.
    int Logged(std::string_view part) const;
    std::string DataPath(const std::string& fileName) const;

    Scene& scene() const { return app->scene(); }
    Desktop::AppWindow& window() const { return app->host().window; }
    template <class T>
    T& Get(std::string_view path) const {
        return *Handle<T>(scene().Get(path).component<T>());
    }
    bool Shown(std::string_view path) const { return scene().Get(path).activeInHierarchy(); }

    QTemporaryDir folder;
    DevServer server;
    Json config = Json::object();
    std::string userId;
    std::vector<LogMessage> log;
    std::unique_ptr<Desktop::DesktopApp> app;

protected:
    void TearDown() override;

private:
    int startupsBeforeLaunch_ = 0;
};

}  // namespace Vantle::Testing
