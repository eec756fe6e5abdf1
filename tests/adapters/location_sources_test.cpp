/*
 * Feeds scripted input to the location and AR sources and checks what they report. The Qt service
 * replays NMEA text from a temporary file in its own time, so those tests wait for it. The
 * simulated sources follow a Walker that the test moves in steps of a tenth of a second with Hold,
 * and the simulated location takes in the walk when Update is called.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <QTemporaryFile>
#include <numeric>

#include "adapters/qt_location_service.h"
#include "desktop_support/waiting.h"
#include "device/simulated_ar_session.h"
#include "device/simulated_location.h"

namespace Vantle::Desktop {
namespace {

using enum LocationServiceStatus;

// The checksum is the XOR of the characters between the dollar sign and the asterisk, in two
// hexadecimal digits. For a body of AB it is 41 xor 42, so the sentence is $AB*03.
std::string Sentence(std::string_view body) {
    return fmt::format("${}*{:02X}\r\n", body, std::accumulate(body.begin(), body.end(), 0, std::bit_xor()));
}

void Hold(Walker& walker, std::string_view key, int tenths) {
    while (tenths-- > 0) walker.Advance(0.1f, [&](std::string_view asked) { return asked == key; });
}

TEST(QtLocationService, ReplaysAnNmeaLogAndPassesOverRubbish) {
    QTemporaryFile log;
    ASSERT_TRUE(log.open());
    log.write((Sentence("GPRMC,120000.00,A,5231.200,N,01324.300,E,0.0,0.0,010124,,") + "not a sentence\r\n" +
               Sentence("GPRMC,120000.50,A,3354.000,S,07030.000,W,0.0,0.0,010124,,"))
                  .c_str());
    // The service opens the log by name, so the text must have left this object's buffer.
    log.flush();
    QtLocationService service([] { return 45.0; }, log.fileName());
    EXPECT_EQ(service.status(), Stopped);
    service.Start();

    // Only the second good sentence lies in the south, so a negative latitude means that the
    // replay got past the rubbish.
    ASSERT_TRUE(
        Testing::WaitFor([&] { return service.lastLocation() && service.lastLocation()->latitude < 0; }));
    EXPECT_EQ(service.status(), Running);
    // NMEA writes degrees and minutes together: 3354.000 is 33 degrees and 54 minutes, or 33.9,
    // and S makes it negative. In the same way 07030.000 W becomes -70.5.
    EXPECT_NEAR(service.lastLocation()->latitude, -33.9, 1e-9);
    EXPECT_NEAR(service.lastLocation()->longitude, -70.5, 1e-9);
    EXPECT_EQ(service.lastLocation()->timestampSeconds, 1704110400.5);
    EXPECT_THROW(QtLocationService({}, log.fileName() + ".missing"), std::runtime_error);
}

TEST(QtLocationService, ASourceThatStaysSilentCountsAsFailed) {
    QTemporaryFile empty;
    ASSERT_TRUE(empty.open());
    QtLocationService service([] { return 0.0; }, empty.fileName());
    service.Start();
    EXPECT_TRUE(Testing::WaitFor([&] { return service.status() == Failed; }));
}

TEST(SimulatedLocation, FollowsTheWalkerOnceASecondWhileItIsAllowed) {
    // About nine metres west of the 180th meridian, so the walk of 20 metres to the east crosses
    // it.
    const Location home(-33.9, 179.9999);
    Walker walker;
    bool allowed = false;
    SimulatedLocation gps(walker, home, [&] { return allowed; });
    gps.Start();
    gps.Update(1);
    EXPECT_EQ(gps.status(), Stopped);
    EXPECT_FALSE(gps.lastLocation());

    allowed = true;
    Hold(walker, "right", 12);
    Hold(walker, "w", 40);
    gps.Update(2);
    // Four seconds forward give the 20 metres expected below. The 0.9 seconds on this key come too
    // soon after the last fix to show in the offset.
    Hold(walker, "a", 9);
    gps.Update(3);
    const auto offset =
        LocalFrame(home).OffsetOf({gps.lastLocation()->latitude, gps.lastLocation()->longitude});
    EXPECT_NEAR(gps.heading(), 90, 0.01);
    EXPECT_NEAR(offset.east, 20, 0.01);
    EXPECT_NEAR(offset.north, 0, 0.01);

    // This brings the walker's time since Update(2) to 1.1 seconds, so a new fix is due.
    Hold(walker, "", 2);
    gps.Update(4);
    EXPECT_EQ(gps.lastLocation()->timestampSeconds, 4);
}

TEST(SimulatedArSession, TheSelfieCameraSeesAFaceAndNoWalking) {
    Walker walker;
    SimulatedArSession session(walker);
    session.setRunning(true);
    session.setFaceTracking(true);
    EXPECT_TRUE(session.faces().empty());

    session.RequestFacing(ArSession::Facing::User);
    session.RequestTrackingMode(ArSession::TrackingMode::RotationOnly);
    Hold(walker, "w", 10);
    EXPECT_LT(glm::distance(session.faces().at(0).pose.position, session.pose().position), 1);
    session.RequestTrackingMode(ArSession::TrackingMode::PositionAndRotation);
    Hold(walker, "w", 2);
    // Two tenths of a second at five metres a second make 1. Had the ten tenths under RotationOnly
    // counted, it would be 6.
    EXPECT_NEAR(session.pose().position.z, 1, 0.01);
}

}  // namespace
}  // namespace Vantle::Desktop
