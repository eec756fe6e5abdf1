// Feeds the whole app with what the outside world can send it. An input is a script: in each line the
// first character says what happens and the rest is its content. Any logged exception is a finding.

#include <cstdlib>

#include "engine/widgets.h"
#include "platform/text.h"
#include "support/app_harness.h"

namespace Vantle::Testing {
namespace {

// Long frames let few steps cover much app time: the 16 frames after the launch are four seconds.
constexpr double LONG_FRAME_SECONDS = 0.25;
constexpr std::size_t MAX_LINES = 60;

class FuzzedApp : public AppHarness {
public:
    void Play(std::string_view input) {
        std::vector<std::string> lines = Split(input, '\n');
        // The limit applies before blank lines are dropped, so these count towards it. It only
        // ever shortens the list.
        lines.resize(std::min(lines.size(), MAX_LINES));
        // Each remaining line has a first character, which the calls below rely on: substr(1)
        // would throw on an empty string.
        std::erase(lines, "");

        platform.screen.pixels = {12, 26};  // keeps photos small
        // Comes before the script's own preparations, so that a line can replace the stored
        // session.
        StoreSession();
        // Every line is offered twice, here and after the launch. Capital letters take effect
        // before the app starts and small ones while it runs; each function ignores the other's.
        for (const std::string& line : lines) Prepare(line[0], line.substr(1));
        Launch();
        Frames(16);
        for (const std::string& line : lines) {
            Act(line[0], line.substr(1));
            Frames(2);
        }
        Frames(8);
        // Quitting and tearing down belong to the run, so exceptions logged on the way out are
        // findings as well.
        scene->NotifyQuit();
        scene.reset();
    }

private:
    void Prepare(char kind, const std::string& content) {
        auto& files = platform.files.contents;
        if (kind == 'S') files["/data/settings.json"] = content;
        // Replaces all files, not just this one: settings, jobs and other files from earlier lines
        // are gone, while those from later lines stay.
        if (kind == 'U') files = {{"/data/user.json", content}};
        if (kind == 'Q') files["/data/upload-jobs.json"] = content;
        if (kind == 'F') files["/data/" + content] = "content";
        if (kind == 'L') platform.device.facts.launchUrl = content;
        if (kind == 'I') server.Ignore(content);
        // The length picks the platform and is kept within 0 to 3: five characters give 1.
        if (kind == 'P') platform.device.facts.platform = static_cast<RuntimePlatform>(content.size() % 4);
        if (kind == 'V') config.Set("verbose", true);
    }

    void Act(char kind, const std::string& content) {
        // The server can only send or hang up while there is a connection, so these lines do
        // nothing without one.
        const bool linked = !platform.webSockets.peers.empty();
        if (kind == 'd' && linked) server.SendText(content);
        if (kind == 'x' && linked) server.Drop();
        if (kind == 'c' && linked) server.CloseNormally();
        if (kind == 'r') AnswerCall(content);
        if (kind == 'h') AnswerHttp(200, content);
        // The length of the content selects the error: none gives 400, four characters 404 and a
        // hundred 500.
        if (kind == 'e') AnswerHttp(400 + static_cast<int>(content.size()), content);
        if (kind == 'i') AnswerHttp(200, platform.imageCodec.EncodePng(Bitmap(3, 2)));
        if (kind == 'p') platform.browser.SendMessage(content);
        if (kind == 'o') ReportEditorsReady();
        if (kind == 'v') platform.browser.Visit(content);
        if (kind == 'l') platform.device.OnLinkActivated.Raise(content);
        if (kind == 'b') ClickButtonNamed(content);
        if (kind == 'w') platform.location.position.latitude += 0.0005;
        if (kind == 't') Frames(12);
    }

    // "METHOD RESULT" answers the latest call of that method.
    void AnswerCall(const std::string& content) {
        const std::size_t blank = content.find(' ');
        const auto calls = server.Calls(content.substr(0, blank));
        // Text that is not JSON is answered as null. Without a blank the position wraps round to
        // 0, so the whole content is tried as the result.
        if (!calls.empty()) server.Reply(calls.back(), ParseJson(content.substr(blank + 1)).value_or(Json()));
    }

    void AnswerHttp(int status, const std::string& body) {
        for (const auto& exchange : platform.http.Open()) exchange->Answer(status, body);
    }

    void ReportEditorsReady() {
        // The app makes up these ids itself, so a script could not name them. They are taken from
        // the calls that the server received.
        for (const auto& call : server.Calls("spots:createSpot")) {
            const std::string id = call.first().at("spot").at("_id");
            platform.browser.SendMessage("contentEditorReady?spotId=" + id);
        }
    }

    void ClickButtonNamed(const std::string& part) {
        for (const ButtonWidget* button : scene->root().FindAllInChildren<ButtonWidget>()) {
            const std::string path = button->object().path();
            // Clicking goes by path, and several objects may share one. The button must be the one
            // that its path leads to, or another would be clicked.
            if (button->usable() && path.find(part) != path.npos && scene->Find(path) == &button->object()) {
                // Stops after one click, as the handlers may destroy buttons that the rest of the
                // list still points to.
                return Click(path);
            }
        }
    }

    void Frames(int count) {
        while (count-- > 0) Step(LONG_FRAME_SECONDS);
    }
};

}  // namespace
}  // namespace Vantle::Testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A new app for each input keeps runs independent, so that a finding can be repeated from its
    // input alone.
    Vantle::Testing::FuzzedApp app;
    app.Play({reinterpret_cast<const char*>(data), size});
    for (const Vantle::LogMessage& message : app.log) {
        if (message.level != Vantle::LogLevel::Exception) continue;
        fmt::print(stderr, "Logged exception: {} ({})\n", message.text, message.stackTrace);
        // Aborting is what makes libFuzzer report the input and keep it.
        std::abort();
    }
    return 0;
}
