#pragma once

#include <functional>
#include <optional>

#include "engine/scene.h"
#include "support/fake_platform.h"

namespace Vantle::Testing {

// A scene on the fake platform, with stepped clocks and a record of the log.
class SceneHarness : public Tracked {
public:
    static constexpr double FRAME_SECONDS = 0.02;

    SceneHarness();
    virtual ~SceneHarness();

    virtual void Step(double seconds = FRAME_SECONDS);
    void Run(double seconds);
    // Steps until the condition holds. False when it does not within the limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60);
    // The app goes to the background or comes back.
    void SetPaused(bool paused);

    // The component on the object at that path. Throws when there is none.
    template <class T>
    T& Get(std::string_view path) const {
        if (T* component = scene->Get(path).component<T>()) return *component;
        throw std::out_of_range("No such component on " + std::string(path));
    }
    bool Shown(std::string_view path) const { return scene->Get(path).activeInHierarchy(); }
    // These throw when the user could not do it.
    void Click(std::string_view path);
    void Type(std::string_view path, const std::string& text);

    // How many lines contain the text.
    int Logged(std::string_view part) const;

    FakePlatform platform;
    std::vector<LogMessage> log;
    std::optional<Scene> scene;
};

}  // namespace Vantle::Testing
