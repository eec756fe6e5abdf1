#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/placeables/representation.h"
#include "engine/json.h"
#include "platform/placement/location.h"
#include "records/layer_reference_set.h"
#include "util/time_util.h"

namespace Vantle {

inline namespace Platform {
class LocationPlacement;
}
namespace AR {
class VantleARAnchor;
}
struct PlaceableLocationQueueJob;
class VantleAnimations;

// An item at a position of the real world. Its name is that of its scene object.
// Items are cloned from a PlaceablePrototype.
class PlaceableObject : public Component {
public:
    static constexpr int MaxNumberOfLocationUpdates = 0;
    static constexpr float MovementSmoothing = 0.9f;
    static constexpr bool UseMovingAverage = false;

    PlaceableObject();
    ~PlaceableObject() override;

    virtual std::string type() const { return "placeable"; }
    virtual Json json() const;
    // Applies the keys that are present.
    virtual void setJson(const Json& json);
    virtual bool isOwn() const { return false; }
    virtual void ClearFields(const Json& cleared);

    const std::string& name() const { return object().name(); }
    void setName(std::string name) { object().setName(std::move(name)); }
    const Location& location() const { return location_; }
    // An item that had another position is pinned to the new one.
    void setLocation(Location location);
    const std::optional<std::string>& representationId() const { return representationId_; }
    void setRepresentationId(std::optional<std::string> id);

    void EnqueueRepresentationInstantiation();
    void InitializeRepresentation();
    bool HasRepresentation() const { return static_cast<bool>(representation); }
    // Of the current look, if it has any.
    VantleAnimations* animations() const;
    void Show();
    void Hide(bool animated);
    void Vanish() { object().Destroy(); }

    void PlaceInFrontOfCamera();
    void PlaceAtGpsPosition();
    void PlaceAtLocation();
    void RemoveAnchor();
    bool anchored() const { return anchor_ != nullptr; }
    double significantDistance() const;

    std::shared_ptr<const RepresentationPrototype> defaultRepresentation;
    std::string id;
    DateTime createdAt = Util::TimeUtil::MIN_TIME, updatedAt = Util::TimeUtil::MIN_TIME;
    float spawnDistance = 0;  // metres; 0 or less for the GPS tracker's
    Event<> OnUpdate;
    bool suppressInitialPlacement = false;
    bool ignoreLocationUpdates = false;
    bool delayGpsPlacement = false;
    std::optional<std::string> previewUri, uri;
    std::optional<float> range;  // metres
    std::optional<bool> showOnMaps;
    Layers::LayerReferenceSet layers;
    bool hidden = false;
    Handle<Representation> representation;
    std::string spawnQueueId = "spawn";
    bool destroyed = false;

protected:
    void WhenWoken() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    const RepresentationPrototype* RepresentationToClone() const;
    void StartHiding(bool animated);
    void FinishHiding(bool animated);
    void SetLookClickable(bool clickable);
    void OnLocationUpdated(const LocationReading& current, const LocationReading& last);
    void ReparentUnderLocationRoot();

    Location location_;
    std::optional<std::string> representationId_;
    Handle<LocationPlacement> placeAtLocation_;
    std::unique_ptr<AR::VantleARAnchor> anchor_;
    std::weak_ptr<PlaceableLocationQueueJob> spawnJob_;
    RoutineHandle hideRoutine_;
    bool followsReadings_ = false;
};

// Stands where the scene puts it and belongs to no layer.
class GreenScreenPlaceable : public PlaceableObject {
public:
    std::string type() const override { return "greenscreen"; }

private:
    void WhenWoken() override;
};

}  // namespace Vantle
