#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/placeables/placeable_prototype.h"

namespace Ostrel::DDP {
struct Subscription;
}

namespace Vantle::Tracking {

class UserTarget : public PlaceableObject {
public:
    std::string type() const override { return "user"; }
};

// Keeps one item in the scene for everyone nearby who reports a position.
class MovingTargetTracker : public Component {
public:
    static inline Handle<MovingTargetTracker> instance;

    void Subscribe(const Location& position) { Subscribe("user", position, 500); }
    // `maxDistance` is in metres.
    void Subscribe(const std::string& type, const Location& position, int maxDistance);
    const PlaceablePrototype<>* GetTargetTypeFromJSON(const Json& fields) const;

    // Filled while the scene is built; read on waking.
    std::vector<PlaceablePrototype<>> movingTargetTypes;

    std::shared_ptr<Ostrel::DDP::Subscription> subscription;
    std::map<std::string, Handle<PlaceableObject>> movingTargets;

    Event<PlaceableObject&> OnAdded, OnRemoved;
    Event<PlaceableObject&, const Json& /*fields*/, const Json& /*cleared*/> OnChanged;

private:
    void WhenWoken() override;
    void WhenStarted() override;

    void OnTargetAdded(const std::string& id, const Json& fields);
    void OnTargetChanged(const std::string& id, const Json& fields, const Json& cleared);
    void OnTargetRemoved(const std::string& id);

    std::map<std::string, PlaceablePrototype<>> movingTargetTypesMap_;
};

}  // namespace Vantle::Tracking
