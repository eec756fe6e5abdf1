/*
 * Simulates walks, pauses, service states and a closed connection, then checks the tracker's
 * events, fields, log lines and server calls. Listen() turns events into counters, so tests that
 * count launch first, subscribe next and move afterwards. WalkTo places the device at an offset
 * from home, as FromHome computes it. The last test leaves the tracker aside and updates a
 * provider of its own by hand.
 */
#include "location/gps_location_tracker.h"

#include "location/location_utils.h"
#include "location/vantle_location_provider.h"
#include "platform/placement/placement_manager.h"
#include "support/spots_fixture.h"

namespace Vantle::Testing {
namespace {

using namespace Locations;

class TrackerTest : public SpotsFixture {
protected:
    // Needs the tracker and placement manager instances, so it follows the launch, and events
    // raised before it stay uncounted.
    void Listen() {
        tracker().OnLocationUpdated.Add(*this, [this](auto, auto) { ++updates; });
        tracker().OnBeyondSignificantDistance.Add(*this, [this](auto, auto) { ++significantMoves; });
        tracker().OnBeyondRetrievalDistance.Add(*this, [this](auto, auto) { ++retrievals; });
        PlacementManager::instance->OnRestarted.Add(*this, [this] { ++restarts; });
    }
    void ComeBackAfter(double seconds) {
        SetPaused(true);
        Step(seconds);
        SetPaused(false);
    }
    static GpsLocationTracker& tracker() { return *GpsLocationTracker::instance; }

    int updates = 0, significantMoves = 0, retrievals = 0, restarts = 0;
};

// Distance is measured from the last retrieval, not from home: after the events at 50.001 m, the
// walk to 99 m adds only 48.999 m and raises nothing.
TEST_F(TrackerTest, FiftyMetresFromTheLastRetrievalRaiseTheDistanceEvents) {
    LaunchInTheWorld();
    Listen();
    WalkTo(0, 49.99);
    EXPECT_GT(updates, 0);
    EXPECT_EQ(retrievals + significantMoves, 0);
    WalkTo(0, 50.001);
    EXPECT_EQ(retrievals, 1);
    EXPECT_EQ(significantMoves, 1);
    WalkTo(0, 99);
    EXPECT_EQ(retrievals, 1);
}

TEST_F(TrackerTest, TheDistanceLinesNameTheReadingAndItsPredecessor) {
    LaunchInTheWorld();
    tracker().detailedLogging = true;
    WalkTo(0, 10);
    const LocationReading previous = tracker().lastAcceptedLocation;
    WalkTo(0, 20);
    const std::string pair = tracker().lastAcceptedLocation.ToString() + " <-> " + previous.ToString();
    EXPECT_EQ(Logged(pair), 2) << "one line for each of the two distances";
}

// Steps of 16 m each pass the limit, 14.9 m does not. The move from 16 to 32 is refused but still
// shifts the mark to 32; otherwise Run(3) would find the user 16 m off and restart again. The move
// to 48 is then 16 m from the new mark.
TEST_F(TrackerTest, ARecalibrationIsNotRepeatedWhileItLasts) {
    LaunchInTheWorld();
    Listen();
    WalkTo(14.9, 0);
    EXPECT_EQ(restarts, 0);
    WalkTo(16, 0);
    WalkTo(32, 0);
    EXPECT_EQ(restarts, 1);
    Run(3);
    EXPECT_EQ(restarts, 1) << "the refused one has moved the mark all the same";
    WalkTo(48, 0);
    EXPECT_EQ(restarts, 2);
}

// The first reading after the resume lies a whole degree of latitude away, far beyond the 50 m
// limit. Had it been accepted, a retrieval would follow, so zero retrievals shows that it was
// dropped in favour of the later one near home.
TEST_F(TrackerTest, AfterAResumeOnlyTheNewestReadingCountsAndALongBreakRetrievesAgain) {
    LaunchInTheWorld();
    ComeBackAfter(100);
    Listen();
    platform.location.position.latitude += 1;
    Step();
    WalkTo(0, 3);
    Run(0.8);
    EXPECT_EQ(updates, 0);
    Run(3);
    EXPECT_GT(updates, 0);
    EXPECT_EQ(retrievals, 0);

    // The limit for a break lies between 100 and 121 seconds, and breaks do not add up: two of 100
    // seconds retrieve nothing, a single one of 121 does.
    ComeBackAfter(100);
    Run(3);
    EXPECT_EQ(retrievals, 0);
    ComeBackAfter(121);
    Run(3);
    EXPECT_EQ(retrievals, 1);
}

// The platform is set before the launch. A single step after the pause suffices here, where the
// test above still sees no update after Run(0.8).
TEST_F(TrackerTest, TheEditorDoesNotWaitForReadingsToSettle) {
    platform.device.facts.platform = RuntimePlatform::MacEditor;
    LaunchInTheWorld();
    Listen();
    ComeBackAfter(5);
    Step();
    EXPECT_EQ(updates, 1);
}

TEST_F(TrackerTest, AClosedConnectionRetrievesAgainWithoutAMove) {
    LaunchInTheWorld();
    Listen();
    server.CloseNormally();
    Run(5);
    EXPECT_EQ(retrievals, 1);
}

TEST_F(TrackerTest, ReportsEachNewPositionOnlyWhenSwitchedOn) {
    LaunchInTheWorld();
    WalkTo(0, 1);
    EXPECT_THAT(server.Calls("tracking:setCurrentPosition"), testing::IsEmpty());

    tracker().enableUserTracking = true;
    WalkTo(0, 2);
    // Leaves time for further readings of the same spot, which must not be reported again.
    Run(3);
    const auto reports = server.Calls("tracking:setCurrentPosition");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first(), Json({{"position", LocationUtils::JSONFromLocation(FromHome(0, 2))}}));
}

TEST_F(TrackerTest, AServiceThatIsOffLeadsToTheAsylumButASlowOneDoesNot) {
    for (const auto status : {LocationServiceStatus::Stopped, LocationServiceStatus::Failed,
                              LocationServiceStatus::Initializing}) {
        platform.location.statusOnceStarted = status;
        StoreSession();
        Restart();
        AwaitStartup();
        Run(4);
        // Stopped and Failed record a retrieval location that is present but zero, while
        // Initializing leaves it empty. IsZero holds for both, so only empty() tells them apart.
        EXPECT_EQ(tracker().lastRetrievalLocation.empty(), status == LocationServiceStatus::Initializing);
        EXPECT_TRUE(LocationUtils::IsZero(tracker().lastRetrievalLocation));
        EXPECT_EQ(tracker().lastLocationServiceStatus, status);

        platform.location.statusOnceStarted = LocationServiceStatus::Running;
        Run(1.1);
        EXPECT_EQ(tracker().lastRetrievalLocation.latitude, 52.52);
    }
}

TEST_F(TrackerTest, NewItemsGoFiveMetresAlongTheCompass) {
    struct Case {
        double longitude, heading, expectedLatitude, expectedLongitude;
    };
    LaunchInTheWorld();
    for (const Case& c : {Case{0, 0, 0.0000449158, 0}, Case{179.99999, 90, 0, 180.0000349}}) {
        platform.location.position = {0, c.longitude};
        platform.location.compass = c.heading;
        Run(1.1);
        for (const Location& ahead :
             {tracker().getSpawnPositionAlternative(), tracker().getSpawnPosition()}) {
            EXPECT_NEAR(ahead.latitude, c.expectedLatitude, 1e-9);
            EXPECT_NEAR(ahead.longitude, c.expectedLongitude, 1e-7);
        }
    }
}

TEST_F(TrackerTest, TheAlternativeProviderServesItsLastReadingWhileTheServiceIsOff) {
    VantleLocationProvider provider(*scene);
    EXPECT_FALSE(provider.ReadLocation());
    provider.OnLocationUpdated.Add(*this, [this](auto, auto) { ++updates; });
    provider.Start();
    provider.Update();
    platform.location.statusOnceStarted = LocationServiceStatus::Failed;
    Run(2);
    // The failed service brings no new reading, so this update keeps the old one and raises no
    // second event.
    provider.Update();
    EXPECT_EQ(provider.ReadLocation()->latitude, 52.52);
    EXPECT_EQ(updates, 1);

    // Reset makes the next update report again, now with the asylum as current location, while
    // lastLocation keeps the real reading.
    provider.Reset();
    provider.Update();
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(provider.lastLocation().latitude, 52.52);
    EXPECT_EQ(provider.currentLocation(), AsylumReading(*scene));
}

}  // namespace
}  // namespace Vantle::Testing
