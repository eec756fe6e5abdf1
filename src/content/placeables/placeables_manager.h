#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/placeables/placeable_location_queue.h"
#include "content/placeables/placeable_object_source.h"

namespace Vantle {

struct PlaceablesGroup {
    Handle<SceneObject> node;
    std::string id;  // the item type
};

// Owns the job queues, groups the pinned items by type and joins the events of all sources.
class PlaceablesManager : public Component {
public:
    static inline Handle<PlaceablesManager> instance;

    void AddToQueue(const std::string& queueId, const std::string& key,
                    std::shared_ptr<PlaceableLocationQueueJob> job);
    // With `only`, a job that has replaced that one under the key stays.
    void RemoveFromQueue(const std::string& queueId, const std::string& key,
                         const PlaceableLocationQueueJob* only = nullptr);

    void PlaceUnderTypeNode(PlaceableObject& item);
    void ShowPlaceables();
    void HidePlaceables();
    void Toggle(const std::string& groupId);
    void Enable(const std::string& groupId, bool enable = true);

    Prototype groupTemplate = [](SceneObject&) {};
    Handle<SceneObject> placeablesRoot;
    // Filled while the scene is built; read at start.
    std::vector<Handle<PlaceableObjectSource>> sources;
    std::map<std::string, Handle<PlaceableLocationQueue>> queues;
    std::map<std::string, PlaceablesGroup> groups;

    Event<PlaceableObject&> OnAdded, OnRemoved;
    Event<PlaceableObject&, const Json&, const Json&> OnChanged;

private:
    void WhenWoken() override;
    void WhenStarted() override;
    SceneObject* GroupNode(const std::string& groupId) const;
};

}  // namespace Vantle
