/*
 * Draws a photo, times its two PNG encodings, then times the recorder's work on the same photo and
 * compares the quickest run of each. Pictures and files go through the desktop's adapters, on top
 * of a fake platform. The recorder may need several frames to finish, so the benchmark ticks the
 * scene itself until the media is ready. A ratio above the target sets a flag, which main turns
 * into the exit code.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <random>

#include "adapters/disk_files.h"
#include "adapters/qt_image_codec.h"
#include "capture/recording_manager.h"
#include "engine/scene.h"
#include "support/fake_platform.h"

// The whole pipeline of a 1080 x 2340 photo, files and preview included, against its two PNG encodings alone.
namespace {

using namespace Vantle;

constexpr double TARGET_RATIO = 1.3;
bool targetMissed = false;

// The members are built in this order: the files need the folder's path, and the ports are taken
// once files and codec exist.
struct RealPictures : Testing::FakePlatform {
    QTemporaryDir folder;
    Desktop::DiskFiles files{folder.path().toStdString()};
    Desktop::QtImageCodec imageCodec;
    Ports ports = PortsOf(*this);
};

// Soft shapes under so much grain: a drawn world has none, a camera has some.
Texture Photo(int grain) {
    auto photo = std::make_shared<Bitmap>(1080, 2340);
    // The fixed seed gives the same grain in every run, so that results can be compared.
    std::minstd_rand random(1);
    const auto shade = [&](double phase) {
        // The sine gives 20 to 220 and a grain of 8 adds at most 8, so the sum stays within a
        // byte. With a grain of 0 the remainder by 1 is always 0.
        return static_cast<std::uint8_t>(120 + 100 * std::sin(phase) + random() % (grain + 1));
    };
    for (int y = 0; y < photo->height; ++y) {
        for (int x = 0; x < photo->width; ++x) {
            photo->at(x, y) = {shade(x / 170.0 + y / 900.0), shade(y / 260.0), shade((x - y) / 410.0)};
        }
    }
    return photo;
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PhotoPipeline(benchmark::State& state) {
    RealPictures platform;
    Scene scene(platform.ports, platform.loop.clocks);
    auto& recorder = scene.root().CreateChild("Recorder").Add<UI::RecordingManager>();
    scene.Begin();
    const Texture photo = Photo(static_cast<int>(state.range(0)));
    // Scaled before the clock starts, so that the encodings' time holds no resizing.
    const Bitmap scaled = platform.imageCodec.ResizeBilinear(*photo, {768, 1664});

    // The quickest run of each, as other work on the machine only ever adds time.
    double encodings = INFINITY, pipeline = INFINITY;
    for (auto _ : state) {
        encodings = std::min(encodings, SecondsOf([&] {
                                 platform.imageCodec.EncodePng(*photo);
                                 platform.imageCodec.EncodePng(scaled);
                             }));
        recorder.Reset();
        recorder.media.texture = photo;
        const double seconds = SecondsOf([&] {
            recorder.ProcessPhoto();
            // Ready is checked before each tick, so work that is done at once costs no frame.
            // After ten frames without a result the check below throws.
            for (int frame = 0; frame < 10 && !recorder.media.ready; ++frame)
                scene.Tick(platform.loop.clocks);
        });
        if (!recorder.media.ready) throw std::runtime_error("The pipeline did not finish");
        // Only this time is reported, as the benchmark uses manual time. The encodings in the same
        // iteration stay out of it.
        state.SetIterationTime(seconds);
        pipeline = std::min(pipeline, seconds);
    }
    state.counters["encodings_ms"] = encodings * 1000;
    state.counters["ratio"] = pipeline / encodings;
    // Once set, the flag stays set, so a good ratio at one grain can't hide a miss at the other.
    targetMissed = targetMissed || pipeline / encodings > TARGET_RATIO;
}

BENCHMARK(PhotoPipeline)
    ->ArgName("grain")
    ->Arg(0)
    ->Arg(8)
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (targetMissed) fmt::print(stderr, "The ratio is above its target of {}\n", TARGET_RATIO);
    return targetMissed ? 1 : 0;
}
