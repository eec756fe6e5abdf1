#pragma once

#include "content/spots/spot.h"

namespace Vantle::UI {

// Has the server drop a few practice spots around a new user.
class TutorialManager : public Component {
public:
    static inline Handle<TutorialManager> instance;

    // Waits for a position if there is none yet. From then on the tutorial counts as finished.
    void StartTutorial();
    void EndTutorial();
    // Asks the server to make the practice spots real, once they have been laid out.
    void DropTutorialSpots();
    void OfferSkip(bool offered);

    float spawnDistance = 2;   // metres
    float spreadDistance = 7;  // metres; the server's answer may replace it
    PlaceablePrototype<TutorialPlaceable> tutorialPrototype;
    Handle<SceneObject> skipButton;  // on for as long as practice spots are being revealed

    Handle<TutorialPlaceable> tutorialPlaceable;
    Json spotsJsonObject;
    Location location;

    Event<> OnTutorialSpotsDropped;

private:
    void WhenWoken() override { instance = this; }

    void StartAt(const LocationReading& reading);
    void TakePlaceholders(const Json& answer);
    void PlaceTutorialObject();

    ListenerId awaitedReading_ = ListenerId::None;
};

}  // namespace Vantle::UI
