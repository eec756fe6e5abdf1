// The real window among 1,000 spots, radar on, against a bare scene of as many built-in spheres. In both the
// user keeps walking in a circle, so that no frame is like the one before.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include "content/placeables/placeables_manager.h"
#include "content/radar/radar_manager.h"
#include "content/spots/spot_tracker.h"
#include "desktop_platform.h"
#include "desktop_support/journey.h"
#include "spot_messages.h"
#include "targets.h"

namespace Vantle::Bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int SPOT_COUNT = 1000;
constexpr int ROUNDS = 3;
constexpr double LAP_SECONDS = 4;
constexpr float LAP_RADIUS = 3;  // metres

// The properties places, eye and heading are filled in from C++ by name. The built-in sphere is
// 100 units across, so the scale of 0.02 makes it 2.
constexpr auto BARE_SCENE = R"(
import QtQuick
import QtQuick3D
View3D {
    property var places
    property vector3d eye
    property real heading
    anchors.fill: parent
    environment: SceneEnvironment { backgroundMode: SceneEnvironment.Color; clearColor: "navy" }
    PerspectiveCamera { position: eye; eulerRotation.y: -heading; clipNear: 1; clipFar: 1000 }
    DirectionalLight {}
    DefaultMaterial { id: plain }
    Repeater3D {
        model: places
        Model { source: "#Sphere"; position: modelData; scale: Qt.vector3d(0.02, 0.02, 0.02); materials: plain }
    }
})";

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Qt Quick 3D looks along negative z, so z changes its sign: (1, 2, 3) becomes (1, 2, -3).
QVector3D ToQtSpace(Vec3 point) {
    return {point.x, point.y, -point.z};
}

// One lap, with a step after every frame that reaches the screen. Gives the seconds per frame.
double WalkLap(QQuickWindow& window, const std::function<void(Vec3 position, float heading)>& step) {
    const auto start = Clock::now();
    int frames = 0;
    QEventLoop loop;
    const auto advance = [&] {
        // The angle follows the clock and not the number of frames: after one second it is 90
        // degrees at whatever frame rate. A lap thus takes about 4 seconds, and a quicker window
        // fits more frames into it.
        const auto heading = static_cast<float>(360 * SecondsSince(start) / LAP_SECONDS);
        // Position and heading turn by the same angle, so the view keeps the same bearing to the
        // circle all the way round.
        step(RotationFromAngles(UP * heading) * Vec3(-LAP_RADIUS, EYE_HEIGHT, 0), heading);
        if (heading >= 360) loop.quit();
    };
    // With the loop as its context the connection ends when the lap returns. Otherwise a later
    // frame would call into locals that are gone.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        ++frames;
        advance();
    });
    // The first step changes the scene and so brings on the first frame. The steps after it each
    // follow from a frame.
    advance();
    loop.exec();
    return SecondsSince(start) / frames;
}

// Of the quickest lap, which is the one that other work disturbed least.
struct Figures {
    // The two ticks belong to the lap that gave appFrame and aren't the lowest of their own. A
    // bareFrame that stays infinite tells main that nothing was measured.
    double appFrame = INFINITY, coreTick = NAN, viewTick = NAN, bareFrame = INFINITY;  // seconds
    // Filled by AppWindow and read by BareSpheres, so that both scenes have their objects at the
    // same places.
    QVariantList places;
} figures;

struct CrowdedApp : Testing::Journey {
    void TestBody() override {}

    CrowdedApp() {
        config["placeables"] = {{"spawnBurstRate", 100}, {"previewBurstRate", 20}};
        LaunchSignedIn();
        Await("the seeded world", [] { return !SpotTracker::instance->spots.empty(); });
        const Json seeded = server.State().at("spots");
        // The seeded spots go first, as Settled waits for exactly SPOT_COUNT spots with pictures.
        for (const Json& spot : seeded) server.Control("remove-spot", {{"id", spot.at("_id")}});

        Json spots = Json::array();
        for (int number = 0; number < SPOT_COUNT; ++number) {
            // Just inside the distance up to which they are published.
            const Vec2 place = PlaceOf(number) * 0.99f;
            spots.push_back({{"id", SpotId(number)}, {"east", place.x}, {"north", place.y}});
        }
        server.Control("insert-spots", {{"spots", spots}});
        Await(
            "every picture and pin", [] { return Settled(); }, 300);
    }

    static bool Settled() {
        const auto& queues = PlaceablesManager::instance->queues;
        const auto pictured = [](const auto& entry) {
            const SceneObject* image = entry.second->object().Find("sphere/Image");
            return image && image->activeInHierarchy();
        };
        // An empty queue alone proves little, since it is also empty before the spots arrive. Pins
        // may outnumber the spots, because points of interest get them too.
        return queues.at("preview")->jobs.empty() &&
               UI::RadarManager::instance->radarPins.size() >= SPOT_COUNT &&
               std::ranges::count_if(SpotTracker::instance->spots, pictured) == SPOT_COUNT;
    }
};

void AppWindow(benchmark::State& state) {
    CrowdedApp crowd;
    crowd.AwaitItem("Radar");
    crowd.Screenshot("bench-crowd");
    for (const auto& [id, spot] : SpotTracker::instance->spots)
        figures.places << ToQtSpace(spot->object().position());

    // The view has a share in every tick: the bridge to QML, the radar's pins and the sprites.
    Clock::time_point tickStart, viewStart;
    double inTicks = 0, inView = 0;
    int ticks = 0;
    Desktop::Host& host = crowd.app->host();
    host.OnFrame.Add(crowd, [&](Scene&, float) { tickStart = Clock::now(); });
    host.OnDrawing.Add(crowd, [&] { viewStart = Clock::now(); });
    // The view's share runs from OnDrawing to here and lies within the tick, which runs from
    // OnFrame to OnFrameEnded. Of a tick of 3 ms with 2 ms in between, the core keeps 1 ms.
    crowd.scene().OnDraw.Add(crowd, [&](const Scene::Changes&) { inView += SecondsSince(viewStart); });
    host.OnFrameEnded.Add(crowd, [&] {
        inTicks += SecondsSince(tickStart);
        ++ticks;
    });
    Desktop::DesktopPlatform& platform = crowd.app->platform();
    platform.screen.setTargetFrameRate(0);

    for (auto _ : state) {
        // Cleared for each lap, or the averages would mix in the laps before.
        inTicks = inView = ticks = 0;
        const double frame = WalkLap(host.window, [&](Vec3 position, float heading) {
            platform.motion.walker.position = position;
            platform.motion.walker.heading = heading;
        });
        state.SetIterationTime(frame);
        if (frame < figures.appFrame) {
            figures.appFrame = frame;
            figures.coreTick = (inTicks - inView) / ticks;
            figures.viewTick = inView / ticks;
        }
    }
}

void BareSpheres(benchmark::State& state) {
    QQmlEngine engine;
    QQuickWindow window;
    const PixelSize size = Desktop::Options().size;
    // The same size as the app's window, since the number of pixels weighs on the time of a frame.
    window.resize(size.x, size.y);
    QQmlComponent component(&engine);
    component.setData(BARE_SCENE, {});
    // The parent is passed in at creation because the view's anchors refer to it. The view is
    // declared after the window and the engine, so it is destroyed before them.
    const std::unique_ptr<QObject> view(component.createWithInitialProperties(
        {{"places", figures.places}, {"parent", QVariant::fromValue(window.contentItem())}}));
    // The view is null if the QML doesn't compile, and the places are missing if AppWindow was
    // filtered out or failed early.
    if (!view || figures.places.size() != SPOT_COUNT)
        return state.SkipWithError("The bare scene is incomplete");
    window.show();

    for (auto _ : state) {
        const double frame = WalkLap(window, [&](Vec3 position, float heading) {
            // The names must match the properties in BARE_SCENE. For an unknown name Qt would just
            // add a dynamic property, and the camera would stand still.
            view->setProperty("eye", ToQtSpace(position));
            view->setProperty("heading", heading);
        });
        state.SetIterationTime(frame);
        figures.bareFrame = std::min(figures.bareFrame, frame);
    }
}

// Benchmarks run in the order they are registered, and BareSpheres needs the places that this one
// collects.
BENCHMARK(AppWindow)->Iterations(ROUNDS)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BareSpheres)->Iterations(ROUNDS)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantle::Bench

int main(int argc, char** argv) {
    using namespace Vantle::Bench;
    benchmark::Initialize(&argc, argv);
    // Qt's own caps: it idles before every frame, and waits for the display.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("QSG_NO_VSYNC", "1");
    Vantle::Desktop::PrepareProcess(Vantle::Desktop::Options().size);
    const QGuiApplication application(argc, argv);
    // The app's window closes before the second benchmark starts. Without this, Qt could take that
    // as the end of the program and quit the event loop of a later lap.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    benchmark::RunSpecifiedBenchmarks();

    fmt::print("Frames per second: {:.1f} in the app, {:.1f} bare\n", 1 / figures.appFrame,
               1 / figures.bareFrame);
    fmt::print("Milliseconds per tick: {:.2f} in the core, {:.2f} in the view\n", 1000 * figures.coreTick,
               1000 * figures.viewTick);
    // A finite time divided by an infinite one is 0, which would meet the target though nothing
    // was measured. NaN takes its place and misses.
    const bool measured = std::isfinite(figures.bareFrame);
    // The app has to be twice as quick: against a bare frame of 4 ms it may take 2 ms.
    const bool quick = AtMost("A frame of the app, against a bare one",
                              measured ? figures.appFrame / figures.bareFrame : NAN, 0.5);
    // With a frame of 2 ms the core may use 0.2 ms of it.
    const bool light = AtMost("The core's tick, against a frame", figures.coreTick / figures.appFrame, 0.1);
    return quick && light ? 0 : 1;
}
