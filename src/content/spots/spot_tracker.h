#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/spots/spots_collection.h"
#include "engine/audio_source.h"

namespace Ostrel::DDP {
class JsonObjectCollection;
struct Subscription;
}  // namespace Ostrel::DDP

namespace Vantle {

// Keeps one Spot in the scene for every document of the nearby spots, and drops new ones.
class SpotTracker : public Component {
public:
    static inline Handle<SpotTracker> instance;

    void Subscribe(const Location& position) { Subscribe(std::nullopt, position, 0); }
    // `maxDistance` is in metres; 0 leaves it to the server.
    void Subscribe(const std::optional<std::string>& type, const Location& position, int maxDistance);

    // These three give null without a signed-in user, or for a type without a prototype.
    Spot* CreateSpotAtCurrentLocation(const std::string& type);
    Spot* CreateSpotAtLocation(const std::string& type, Location location);
    Spot* PlaceBeamAtCurrentLocation(const std::string& type, const std::string& spotId);

    void AddSpot(Spot& spot);
    void RemoveSpot(const std::string& id);
    void UpdateSpot(Spot& spot, const Json& fields, const Json& cleared);
    void ClearSpotsCollection();
    // By a type, or by the "type" of a document.
    static const SpotPrototype* GetSpotPrototype(const Json& typeOrDocument);

    std::shared_ptr<Ostrel::DDP::Subscription> subscription;
    SpotsCollection spots;
    // Filled while the scene is built; read on waking.
    std::vector<SpotPrototype> spotPrototypes;
    Event<Spot&> OnAdded, OnRemoved;
    // With the changed fields and the cleared keys.
    Event<Spot&, const Json&, const Json&> OnChanged;
    AudioClip placeSound, beamSpawnSound;
    bool detailedLogging = false;

private:
    void WhenWoken() override;
    void WhenStarted() override;

    void OnSpotsSubscriptionReady();
    void OnSpotAdded(const std::string& id, const Json& fields);
    void OnSpotChanged(const std::string& id, const Json& fields, const Json& cleared);
    void OnSpotRemoved(const std::string& id);
    void OnBeamReceive(const std::string& spotId);
    Spot* CloneInFrontOfCamera(const std::string& type, const std::string& id, Location location);
    void Announce(const std::string& method, const Spot& spot, const AudioClip& sound);
    void Log(std::string_view method, std::string_view message) const;

    std::map<std::string, SpotPrototype, std::less<>> spotTypesMap_;
    std::shared_ptr<Ostrel::DDP::JsonObjectCollection> spotsCollection_;
};

}  // namespace Vantle
