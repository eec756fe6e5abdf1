/*
 * Starts the desktop app: reads the flags, then prints help or version, or opens the app and runs
 * Qt's event loop until it ends. Signals only set a flag, which is looked at before each frame and
 * leads to the app's own Quit. Errors travel as exceptions to main, which prints them and returns
 * 2.
 */
#include <fmt/format.h>

#include <QGuiApplication>
#include <csignal>

#include "desktop_app.h"

namespace {

using namespace Vantle;
using namespace Vantle::Desktop;

// A signal handler may do little more than write a variable of this type, so the quitting itself
// waits for OnFrame.
volatile std::sig_atomic_t askedToEnd = 0;

void Print(const LogMessage& message) {
    const std::string level =
        message.level == LogLevel::Log ? "" : fmt::format("{}: ", NameOf(message.level));
    const std::string where = message.stackTrace.empty() ? "" : fmt::format(" ({})", message.stackTrace);
    std::fputs(fmt::format("{}{}{}\n", level, message.text, where).c_str(), stderr);
}

// Asked before Qt starts, because Qt aborts the process when it finds no display instead of
// throwing. QT_QPA_PLATFORM counts too, since it can name a platform that needs none.
bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int Run(Options options, char** argv) {
    if (!HasDisplay())
        throw std::runtime_error("there is no display to open a window on (DISPLAY is not set)");
    struct : Tracked {
    } process;
    EngineLog::OnMessage.Add(process, Print);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { askedToEnd = 1; });

    PrepareProcess(options.size);
    int argumentsForQt = 1;  // it would take some of ours for its own
    // Qt keeps a reference to the argument count, so that variable must outlive the application.
    const QGuiApplication application(argumentsForQt, argv);
    // The event loop ends through OnEnded below, not because a window went away.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // A second launch on the same data folder hands its link to the app that runs there, and ends.
    auto claim = DataFolderClaim::TakeOrHandOver(options.dataDir, options.openUrl);
    if (!claim) return 0;
    DesktopApp app(std::move(options), std::move(claim));
    app.host().OnFrame.Add(process, [&](Scene&, float) {
        if (askedToEnd) app.Quit();
    });
    app.OnEnded.Add(process, [] { QCoreApplication::exit(); });
    return QGuiApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options options = ParseOptions({argv + 1, argv + argc});
        if (options.action == Options::Action::Run) return Run(std::move(options), argv);
        fmt::print("{}",
                   options.action == Options::Action::PrintHelp ? HelpText() : "vantle " VANTLE_VERSION "\n");
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantle: {}\n", error.what());
        return 2;
    }
}
