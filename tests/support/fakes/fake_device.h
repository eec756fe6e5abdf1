/*
 * Fakes for the device, screen, texts, permissions, Android activity and sound. They work without
 * a loop: a call changes or records something at once, and the test reads the public fields
 * afterwards or sets them beforehand to choose the answers.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/android_activity.h"
#include "platform/device.h"
#include "platform/permissions.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/texts.h"

namespace Vantle::Testing {

// Quitting and opening a browser are only noted, so the test process goes on.
class FakeDevice : public Device {
public:
    const DeviceInfo& info() const override { return facts; }
    void OpenInSystemBrowser(const std::string& url) override { openedUrls.push_back(url); }
    void Quit() override { quit = true; }

    // The defaults describe a handheld that is neither Android nor iOS by its family name; a test
    // may overwrite single facts before the launch.
    DeviceInfo facts{.appIdentifier = "test.vantle",
                     .appVersion = "1.20",
                     .model = "Test model",
                     .name = "Test phone",
                     .type = "Handheld",
                     .operatingSystem = "Test system",
                     .operatingSystemFamily = "Other",
                     .locale = "en-US"};
    std::vector<std::string> openedUrls;
    bool quit = false;
};

class FakeScreen : public Screen {
public:
    PixelSize size() const override { return pixels; }
    // Without a safe area of its own the screen is free of cut-outs: the area starts at 0, 0 and
    // spans all pixels, 390 by 844 by default.
    Area safeArea() const override { return safe.value_or(Area{0, 0, Vec2(pixels).x, Vec2(pixels).y}); }
    // Follows the screen's size until a resolution is set. Setting one leaves size() as it was.
    PixelSize resolution() const override { return rendered.value_or(pixels); }
    void setResolution(PixelSize resolution) override { rendered = resolution; }
    int targetFrameRate() const override { return frameRate; }
    void setTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }

    PixelSize pixels{390, 844};
    std::optional<Area> safe;
    std::optional<PixelSize> rendered;
    int frameRate = 60;
};

// A text reads as its id, unless the test gives it a wording.
class FakeTexts : public Texts {
public:
    bool initialized() const override { return ready; }
    std::vector<std::string> availableLocales() const override { return locales; }
    std::string selectedLocale() const override { return selected; }
    // Takes the code as it is, without checking it against the available locales.
    void SelectLocale(const std::string& code) override { selected = code; }
    std::string Get(const LocalizedText& text) const override {
        return wordings.contains(text.id) ? wordings.at(text.id) : text.id;
    }

    bool ready = true;
    std::vector<std::string> locales{"en", "de"};
    std::string selected = "en";
    std::map<std::string, std::string> wordings;
};

class FakePermissions : public Permissions {
public:
    bool Granted(const std::string& permission) const override { return granted.contains(permission); }
    void Request(const std::string& permission) override {
        requests.push_back(permission);
        // An agreeing user grants at once, so Granted is true as soon as Request returns.
        // Otherwise just the request is kept, and asking again adds another.
        if (userAgrees) granted.insert(permission);
    }

    std::set<std::string> granted;
    std::vector<std::string> requests;
    bool userAgrees = true;
};

class FakeAndroidActivity : public AndroidActivity {
public:
    struct Invocation {
        std::string method;
        std::vector<Argument> arguments;
    };

    // Throws while present is false, which lets a test play a device without the activity.
    void Find() override {
        if (!present) throw std::runtime_error("There is no Android activity");
    }
    // Unlike CallOnNew, this does not check that the activity is present.
    void Call(const std::string& method, const std::vector<Argument>& arguments) override {
        calls.push_back({method, arguments});
    }
    void CallOnNew(const std::string& className, const std::string& method) override {
        Find();
        // Shares the list with Call; the class name and a dot before the method tell the two
        // apart, and the arguments stay empty.
        calls.push_back({className + "." + method, {}});
    }

    bool present = true;
    std::vector<Invocation> calls;
};

class FakeSound : public Sound {
public:
    void Play(const std::string& clip) override { played.push_back(clip); }

    std::vector<std::string> played;
};

}  // namespace Vantle::Testing
