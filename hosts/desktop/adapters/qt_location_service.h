#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/location_service.h"

class QFile;
class QGeoPositionInfo;
class QGeoPositionInfoSource;

namespace Vantle::Desktop {

// The computer's own position, or the replay of an NMEA log, through Qt Positioning.
class QtLocationService : public LocationService {
public:
    using Compass = std::function<double()>;

    // Without a source on this computer, starting fails.
    explicit QtLocationService(Compass compass);
    // Replays the log at the pace of its times. Throws when it cannot be read.
    QtLocationService(Compass compass, const QString& nmeaPath);
    ~QtLocationService() override;

    void Start() override;
    LocationServiceStatus status() const override { return status_; }
    std::optional<DeviceLocation> lastLocation() const override { return location_; }
    double heading() const override { return compass_(); }

private:
    void Listen();
    void Take(const QGeoPositionInfo& position);

    Compass compass_;
    std::unique_ptr<QFile> log_;
    std::unique_ptr<QGeoPositionInfoSource> source_;
    LocationServiceStatus status_ = LocationServiceStatus::Stopped;
    std::optional<DeviceLocation> location_;
};

}  // namespace Vantle::Desktop
