/*
 * Ties one QML engine to the scene. The constructor registers the QML types, stores the bridge as
 * a property of the engine, where Of finds it for objects made by QML, and hooks Refresh to the
 * scene's draw event. Nodes enter and leave a multimap keyed by object id. Refresh looks up the
 * ids that changed or were destroyed and refreshes the nodes it finds, and image requests are
 * answered through the same map.
 */
#include "view/scene_bridge.h"

#include <QPointer>
#include <QQuickImageProvider>

#include "platform/text.h"
#include "view/qt_conversions.h"
#include "view/radar_pins.h"
#include "view/scene_node.h"

namespace Vantle::Desktop {

namespace {

constexpr auto BRIDGE_PROPERTY = "sceneBridge";

// Serves the textures of image widgets, as "image://scene/OBJECT/VERSION".
class TextureProvider : public QQuickImageProvider {
public:
    explicit TextureProvider(SceneBridge& bridge) : QQuickImageProvider(Image), bridge_(bridge) {}

    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        // Only the first section counts: "42/3" looks up object 42, and the version is ignored
        // here.
        const SceneNode* node = bridge_.NodeOf(id.section('/', 0, 0).toULongLong());
        const auto texture = node ? node->texture() : nullptr;
        // Without a node or texture the answer is a 1 by 1 image, because QML reports a null one
        // as a failed load.
        QImage image = ToQImage(texture ? *texture : Bitmap(1, 1, {0, 0, 0, 0}));
        if (size) *size = image.size();
        return image;
    }

private:
    SceneBridge& bridge_;
};

}  // namespace

SceneBridge::SceneBridge(Scene& scene, MainQueue& mainQueue, QQmlEngine& engine)
    : scene(scene), mainQueue(mainQueue), engine_(engine) {
    // As statics, these register each type once per process, however many bridges are made.
    [[maybe_unused]] static const int type = qmlRegisterType<SceneNode>("Vantle", 1, 0, "SceneNode");
    [[maybe_unused]] static const int pins = qmlRegisterType<RadarPins>("Vantle", 1, 0, "RadarPins");
    engine.setProperty(BRIDGE_PROPERTY, QVariant::fromValue(this));
    // The engine takes ownership of the provider.
    engine.addImageProvider("scene", new TextureProvider(*this));
    scene.OnDraw.Add(*this, &SceneBridge::Refresh);
}

SceneBridge::~SceneBridge() {
    // The provider refers to this bridge, so it has to go first. The engine must therefore outlive
    // the bridge.
    engine_.removeImageProvider("scene");
}

SceneBridge* SceneBridge::Of(const QObject& qmlObject) {
    const QQmlEngine* engine = qmlEngine(&qmlObject);
    return engine ? engine->property(BRIDGE_PROPERTY).value<SceneBridge*>() : nullptr;
}

void SceneBridge::RequireAllPathsFound() {
    started_ = true;
    if (missingPaths_.empty()) return;
    throw std::runtime_error("the interface names scene objects that do not exist: " +
                             Join(missingPaths_, ", "));
}

void SceneBridge::ReportMissing(const std::string& path) {
    if (started_) {
        EngineLog::Write({LogLevel::Exception, "No scene object " + path, "view"});
    } else {
        // Collected, so that a single exception can name them all.
        missingPaths_.push_back(path);
    }
}

void SceneBridge::Watch(std::uint64_t objectId, SceneNode& node) {
    nodes_.emplace(objectId, &node);
}

void SceneBridge::Unwatch(std::uint64_t objectId, SceneNode& node) {
    const auto [first, last] = nodes_.equal_range(objectId);
    // Several nodes may watch one object, so only this node's entry is erased. A pair that is not
    // in the map is ignored, which lets a node that is still unbound call this with id 0.
    const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second == &node; });
    if (found != last) nodes_.erase(found);
}

SceneNode* SceneBridge::NodeOf(std::uint64_t objectId) const {
    const auto found = nodes_.find(objectId);
    return found != nodes_.end() ? found->second : nullptr;
}

void SceneBridge::Refresh(const Scene::Changes& changes) {
    // Refreshing a node makes and destroys others, so they are gathered first.
    std::vector<QPointer<SceneNode>> stale;
    const auto gather = [&](std::uint64_t id) {
        for (auto [entry, last] = nodes_.equal_range(id); entry != last; ++entry)
            stale.emplace_back(entry->second);
    };
    for (const auto& object : changes.changed) {
        if (object) gather(object->id());
    }
    for (const std::uint64_t id : changes.destroyedIds) gather(id);
    for (const auto& node : stale) {
        // The QPointer has turned null if an earlier refresh in this loop deleted the node.
        if (node) node->Refresh();
    }
}

}  // namespace Vantle::Desktop
