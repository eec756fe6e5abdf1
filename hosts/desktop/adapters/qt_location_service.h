#pragma once

#include <QString>
#include <memory>

#include "platform/location_service.h"

class QFile;
class QGeoPositionInfo;
class QGeoPositionInfoSource;

namespace Vantle::Desktop {

// The computer's own position, or the replay of an NMEA log, through Qt Positioning.
// It knows no compass: the heading is the course over the ground.
class QtLocationService : public LocationService {
public:
    // Without a source on this computer, starting fails.
    QtLocationService();
    // Replays the log at the pace of its times. Throws when it cannot be read.
    explicit QtLocationService(const QString& nmeaPath);
    ~QtLocationService() override;

    void Start() override;
    LocationServiceStatus status() const override { return status_; }
    std::optional<DeviceLocation> lastLocation() const override { return location_; }
    double heading() const override { return heading_; }

private:
    void Listen();
    void Take(const QGeoPositionInfo& position);

    std::unique_ptr<QFile> log_;
    std::unique_ptr<QGeoPositionInfoSource> source_;
    LocationServiceStatus status_ = LocationServiceStatus::Stopped;
    std::optional<DeviceLocation> location_;
    double heading_ = 0;
};

}  // namespace Vantle::Desktop
