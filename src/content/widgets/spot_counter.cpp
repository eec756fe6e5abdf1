/*
 * Shows one total for two sources that are counted differently. Spots are counted up and down by
 * the collection's events, whereas each update of the points of interest brings the whole
 * collection, whose size replaces the old number. Every event ends in UpdateDisplay.
 */
#include "content/widgets/spot_counter.h"

#include "content/pois/point_of_interest_source.h"
#include "ddp/json_object_collection.h"
#include "ddp/local_db.h"
#include "net/network_connection_manager.h"

namespace Vantle::UI {

void SpotCounter::WhenStarted() {
    using Ostrel::DDP::JsonObjectCollection;
    auto& spots =
        *Networking::NetworkConnectionManager::instance->localDB->GetCollection<JsonObjectCollection>(
            "spots");
    spots.OnAdded.Add(*this, [this](const std::string&, const Json&) {
        ++numberOfSpots;
        UpdateDisplay();
    });
    spots.OnRemoved.Add(*this, [this, &spots](const std::string& id) {
        // The event comes before the document goes, and also for one that was never there.
        if (spots.documents.contains(id)) --numberOfSpots;
        UpdateDisplay();
    });
    Tracking::PointOfInterestSource::instance->OnUpdated.Add(
        *this, [this](const Tracking::PointOfInterestCollection& pois) {
            numberOfPois = static_cast<int>(pois.size());
            UpdateDisplay();
        });
    // Brings the counter in line with the counts before any event, which switches it off while
    // both are zero.
    UpdateDisplay();
}

void SpotCounter::UpdateDisplay() {
    // Without its widgets the display is skipped, but the counting goes on.
    if (!counter || !counterNumber) return;
    const int total = numberOfSpots + numberOfPois;
    counterNumber->setText(std::to_string(total));
    counter->setActive(total != 0);
}

}  // namespace Vantle::UI
