/*
 * Keeps the latest position and a status, both updated by the signals of a Qt position source. The
 * source is the computer's default one or the replay of a log, and both are wired up by the same
 * code. Starting sets the status to Initializing; from there a position leads to Running, and an
 * error or too long a silence to Failed.
 */
#include "adapters/qt_location_service.h"

#include <QFile>
#include <QNmeaPositionInfoSource>
#include <QTimer>
#include <cmath>
#include <stdexcept>

#include "engine/log.h"

namespace Vantle::Desktop {
namespace {

using enum LocationServiceStatus;

// A source without a receiver may stay silent for good, and the app looks at the status for 3 s only.
constexpr int FIRST_FIX_MILLISECONDS = 2000;

// Qt gives NaN for an altitude or accuracy it does not know.
double OrZero(double value) {
    return std::isfinite(value) ? value : 0;
}

}  // namespace

QtLocationService::QtLocationService(Compass compass)
    : compass_(std::move(compass)), source_(QGeoPositionInfoSource::createDefaultSource(nullptr)) {
    if (source_) Listen();
}

QtLocationService::QtLocationService(Compass compass, const QString& nmeaPath)
    : compass_(std::move(compass)), log_(std::make_unique<QFile>(nmeaPath)) {
    if (!log_->open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot read the NMEA log " + nmeaPath.toStdString() + ": " +
                                 log_->errorString().toStdString());
    }
    auto replay = std::make_unique<QNmeaPositionInfoSource>(QNmeaPositionInfoSource::SimulationMode);
    // The source only borrows the file, so `log_` is declared before `source_` and is destroyed
    // after it.
    replay->setDevice(log_.get());
    source_ = std::move(replay);
    Listen();
}

QtLocationService::~QtLocationService() = default;

void QtLocationService::Listen() {
    using Source = QGeoPositionInfoSource;
    QObject::connect(source_.get(), &Source::positionUpdated,
                     [this](const auto& position) { Take(position); });
    QObject::connect(source_.get(), &Source::errorOccurred, [this](Source::Error error) {
        // A timeout leaves the status alone, since positions may still follow; the timer in Start
        // deals with a first one that stays away.
        if (error != Source::NoError && error != Source::UpdateTimeoutError) status_ = Failed;
    });
}

void QtLocationService::Start() {
    // A repeated start changes nothing while one is under way or has succeeded, but after a
    // failure it tries again.
    if (status_ == Initializing || status_ == Running) return;
    status_ = source_ ? Initializing : Failed;
    if (!source_) return EngineLog::Warning("This computer has no source of positions");
    source_->startUpdates();
    // With the source as its context, the timer's callback is dropped when the source goes away,
    // and so cannot reach a destroyed service.
    QTimer::singleShot(FIRST_FIX_MILLISECONDS, source_.get(), [this] {
        if (status_ != Initializing) return;
        status_ = Failed;
        EngineLog::Warning("No position has come in; going on without one until it does");
    });
}

void QtLocationService::Take(const QGeoPositionInfo& position) {
    if (!position.isValid()) return;
    // Also brings a Failed status back to Running when a position comes in late.
    status_ = Running;
    const QGeoCoordinate where = position.coordinate();
    location_ = {.latitude = where.latitude(),
                 .longitude = where.longitude(),
                 .altitude = OrZero(where.altitude()),
                 .horizontalAccuracy = OrZero(position.attribute(QGeoPositionInfo::HorizontalAccuracy)),
                 .timestampSeconds = static_cast<double>(position.timestamp().toMSecsSinceEpoch()) / 1000};
}

}  // namespace Vantle::Desktop
