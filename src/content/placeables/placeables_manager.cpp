/*
 * Connects items, sources and job queues. On waking it registers the queues found below its object
 * by their ids; at start it subscribes to the sources and raises their events as its own. Items
 * are grouped under one node per type below placeablesRoot, and a node is made when the first item
 * of its type arrives.
 */
#include "content/placeables/placeables_manager.h"

#include <stdexcept>

#include "engine/log.h"

namespace Vantle {

void PlaceablesManager::WhenWoken() {
    instance = this;
    if (!placeablesRoot) EngineLog::Error("PlaceablesManager: Missing placeables root.");
    for (auto* queue : object().FindAllInChildren<PlaceableLocationQueue>()) {
        if (!queues.emplace(queue->id, queue).second)
            throw std::logic_error("Two queues have the id " + queue->id);
    }
}

void PlaceablesManager::WhenStarted() {
    // A source that joins the list after this loop is not relayed.
    for (const Handle<PlaceableObjectSource>& source : sources) {
        source->OnAdded.Add(*this, [this](PlaceableObject& item) { OnAdded.Raise(item); });
        source->OnRemoved.Add(*this, [this](PlaceableObject& item) { OnRemoved.Raise(item); });
        source->OnChanged.Add(*this, [this](PlaceableObject& item, const Json& fields, const Json& cleared) {
            OnChanged.Raise(item, fields, cleared);
        });
    }
}

void PlaceablesManager::AddToQueue(const std::string& queueId, const std::string& key,
                                   std::shared_ptr<PlaceableLocationQueueJob> job) {
    const auto queue = queues.find(queueId);
    // With an unknown queue id, or a queue that is gone, the job is dropped without a message and
    // its process does not run from here.
    if (queue != queues.end() && queue->second) queue->second->AddJob(key, std::move(job));
}

void PlaceablesManager::RemoveFromQueue(const std::string& queueId, const std::string& key,
                                        const PlaceableLocationQueueJob* only) {
    const auto queue = queues.find(queueId);
    if (queue != queues.end() && queue->second) queue->second->RemoveJob(key, only);
}

void PlaceablesManager::PlaceUnderTypeNode(PlaceableObject& item) {
    if (!placeablesRoot) return;
    const std::string type = item.type();
    SceneObject* node = GroupNode(type);
    // Also true when the group is known but its node is gone; the entry is then overwritten with a
    // new node. The first "poi" item makes the node "poi", and later ones join it.
    if (!node) {
        node = &placeablesRoot->Instantiate(groupTemplate);
        node->setName(type);
        groups[type] = {node, type};
    }
    item.object().setParent(*node);
}

void PlaceablesManager::ShowPlaceables() {
    if (placeablesRoot) placeablesRoot->setActive(true);
}

void PlaceablesManager::HidePlaceables() {
    if (placeablesRoot) placeablesRoot->setActive(false);
}

void PlaceablesManager::Toggle(const std::string& groupId) {
    // A type has no node before its first item is placed, so an earlier Toggle or Enable has no
    // effect and is not remembered.
    if (SceneObject* node = GroupNode(groupId)) node->setActive(!node->active());
}

void PlaceablesManager::Enable(const std::string& groupId, bool enable) {
    if (SceneObject* node = GroupNode(groupId)) node->setActive(enable);
}

SceneObject* PlaceablesManager::GroupNode(const std::string& groupId) const {
    const auto group = groups.find(groupId);
    return group == groups.end() ? nullptr : group->second.node.get();
}

}  // namespace Vantle
