#pragma once

#include "content/spots/spot_tracker.h"
#include "platform/ar_session.h"
#include "support/app_test.h"
#include "support/spot_documents.h"

namespace Vantle::Testing {

class SpotsFixture : public AppTest {
public:
    // The device and its GPS both get there at once. Runs until the next reading has been handled.
    void WalkTo(double east, double north) {
        const Location there = FromHome(east, north);
        platform.location.position.latitude = there.latitude;
        platform.location.position.longitude = there.longitude;
        platform.arSession.devicePose.position = Vec3(east, EYE_HEIGHT, north);
        Run(1.1);
    }

    // Runs until the spot has its look.
    Spot& Publish(const std::string& id, const Json& document) {
        server.Added("spots", id, document);
        if (!RunUntil([&] { return Find(id) && Find(id)->HasRepresentation(); }, 5)) {
            throw std::runtime_error("No spot appeared for " + id);
        }
        return *Find(id);
    }

    void Change(const std::string& id, const Json& fields, const Json& cleared = {}) {
        server.Changed("spots", id, fields, cleared);
        Run(0.3);
    }

    static Spot* Find(const std::string& id) { return SpotTracker::instance->spots.Find(id); }
};

MATCHER_P2(StandsAt, east, north, "") {
    *result_listener << "at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(east, EYE_HEIGHT, north)) < 0.03f;
}

}  // namespace Vantle::Testing
