#pragma once

#include <QObject>
#include <QQmlEngine>
#include <unordered_map>

#include "engine/main_queue.h"
#include "engine/scene.h"

namespace Vantle::Desktop {

class SceneNode;

// Keeps the SceneNodes of one QML engine in step with the scene.
class SceneBridge : public QObject, public Tracked {
    Q_OBJECT

public:
    SceneBridge(Scene& scene, MainQueue& mainQueue, QQmlEngine& engine);
    ~SceneBridge() override;

    // For an object that was made by QML.
    static SceneBridge* Of(const QObject& qmlObject);

    // Throws when a node has named an object that does not exist. From then on that is an error line.
    void RequireAllPathsFound();
    void ReportMissing(const std::string& path);

    void Watch(std::uint64_t objectId, SceneNode& node);
    void Unwatch(std::uint64_t objectId, SceneNode& node);
    SceneNode* NodeOf(std::uint64_t objectId) const;

    Scene& scene;
    MainQueue& mainQueue;

private:
    void Refresh(const Scene::Changes& changes);

    QQmlEngine& engine_;
    std::unordered_multimap<std::uint64_t, SceneNode*> nodes_;
    std::vector<std::string> missingPaths_;
    bool started_ = false;
};

}  // namespace Vantle::Desktop
