/*
 * Runs the desktop recorders, player, microphone, gallery and image codec on small generated media
 * and checks the results, many of them with outside tools such as ffmpeg. Recorders and player
 * report through callbacks on a main queue that the tests drain themselves, so whatever waits for
 * a result goes through Await. A typical test films numbered colour frames, finishes the recorder
 * to get a path, and then probes that file or plays it. Files go into a temporary folder that
 * belongs to the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeDatabase>
#include <QQuickItem>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <numbers>

#include "adapters/media/desktop_gallery.h"
#include "adapters/media/desktop_microphone.h"
#include "adapters/media/libav_recorders.h"
#include "adapters/media/libav_video_player.h"
#include "adapters/qt_image_codec.h"
#include "desktop_support/media_tools.h"
#include "desktop_support/waiting.h"

namespace Vantle::Testing {
namespace {

using namespace Desktop;

constexpr AudioFormat STEREO{48000, 2};

// Red above and blue below, over a green that tells the frames apart.
Bitmap Flag(PixelSize size, int green) {
    // A bitmap's rows run from the bottom up, so the blue that fills it first stays in the lower
    // half and the second half of the array becomes the red top.
    Bitmap flag(size.x, size.y, {0, static_cast<std::uint8_t>(green), 255});
    std::fill(flag.pixels.begin() + std::ssize(flag.pixels) / 2, flag.pixels.end(),
              Pixel{255, static_cast<std::uint8_t>(green), 0});
    return flag;
}

// 440 Hz on the left, nothing on the right.
std::vector<float> Tone(double seconds) {
    std::vector<float> samples;
    // Each round adds one sample for each channel, left then right, so three seconds come to
    // 288,000 floats.
    for (int i = 0; i < seconds * STEREO.sampleRate; ++i) {
        samples.push_back(
            static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * i / STEREO.sampleRate)));
        samples.push_back(0);
    }
    return samples;
}

// A small picture of the type, written by Qt where it can. Qt reads GIF but does not write it.
std::optional<std::string> SampleOf(const QMimeType& type) {
    const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
    for (const QByteArray& format : QImageReader::imageFormatsForMimeType(type.name().toLatin1())) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QBuffer buffer;
        // Qt can read more formats than it writes, so those it cannot write are passed over.
        if (writable.contains(format) && image.save(&buffer, format)) return buffer.data().toStdString();
    }
    // One pixel, black, of a palette of black and white.
    constexpr char GIF[] =
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
        "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b";
    // The bytes include zeros, so the length is given rather than found, less the one that ends
    // the literal.
    if (type.name() == "image/gif") return std::string(GIF, sizeof GIF - 1);
    return std::nullopt;
}

struct Media : testing::Test, Tracked {
    Media() {
        // Each kind of answer from the player raises the same counter, so a waiting helper also
        // wakes up on an error instead of running into the time limit.
        player.OnPrepared.Add(*this, [this] { ++answers; });
        player.OnError.Add(*this, [this](const std::string& text) { error = text, ++answers; });
        player.OnFrameReady.Add(*this, [this](std::int64_t index) { shown.push_back(index), ++answers; });
    }

    // Draining before each look at the condition is what makes the queued callbacks run. Running
    // out of time throws, because helpers such as Finish would have no value to return.
    void Await(const std::function<bool()>& condition) {
        if (!WaitFor([&] { return queue.Drain(), condition(); })) throw std::runtime_error("Waited in vain");
    }
    // Takes the recorder over and keeps it alive until the result is in; one destroyed earlier
    // drops its recording.
    MediaRecorder::Result Finish(std::unique_ptr<MediaRecorder> recorder) {
        std::optional<MediaRecorder::Result> result;
        recorder->Finish([&](MediaRecorder::Result given) { result = given; });
        Await([&] { return result.has_value(); });
        return *result;
    }
    std::unique_ptr<MediaRecorder> Film(int frames, AudioFormat audio, PixelSize size = {96, 128}) {
        auto recorder = recorders.StartMp4(folder, {size, 15, audio, 10'000'000, 2, 64'000});
        // Frame i has a green of 5 * i and falls at i / 15 seconds, so a decoded colour tells its
        // number. The green fits its byte up to frame 51.
        for (int i = 0; i < frames; ++i) recorder->CommitFrame(Flag(size, i * 5), i / 15.0);
        return recorder;
    }
    void Prepare(const std::string& address) {
        player.Prepare(address);
        // The count is read after the call to Prepare, so the answer has to come through the
        // queue; one given during the call itself would be missed. Frame counts in the same way.
        Await([&, before = answers] { return answers > before; });
    }
    Bitmap Frame(int index) {
        player.ShowFrame(index);
        Await([&, before = answers] { return answers > before; });
        if (!player.texture()) throw std::runtime_error(error);
        return *player.texture();
    }

    QTemporaryDir directory;
    std::string folder = directory.path().toStdString();
    // The recorders and the player are built on the queue, so it must come before them and be
    // destroyed after them.
    MainQueue queue;
    LibavRecorders recorders{queue};
    LibavVideoPlayer player{queue};
    int answers = 0;
    std::string error;
    std::vector<std::int64_t> shown;
};

TEST_F(Media, AVideoIsH264WithAacAndTheRightWayUp) {
    auto recorder = Film(45, STEREO, {480, 852});
    recorder->CommitSamples(Tone(3));
    const std::string path = Finish(std::move(recorder)).path.value();

    const Json streams = ProbeStreams(path);
    ASSERT_EQ(streams.size(), 2u);
    const Json &video = streams[0], &audio = streams[1];
    EXPECT_EQ(Json({video["codec_name"], video["pix_fmt"], video["width"], video["height"],
                    video["r_frame_rate"], video["nb_read_frames"]}),
              Json({"h264", "yuv420p", 480, 852, "15/1", "45"}));
    EXPECT_EQ(Json({audio["codec_name"], audio["sample_rate"], audio["channels"]}),
              Json({"aac", "48000", 2}));
    // 45 frames at 15 a second last as long as the three seconds of tone.
    EXPECT_NEAR(SecondsOf(video), 3, 0.01);
    EXPECT_NEAR(PitchOf(path), 440, 10);

    // Raw rgb24 runs from the top left to the bottom right, three bytes a pixel, so the first byte
    // is the red of the first corner and the last byte is the blue of the opposite one.
    const std::string rgb =
        RunTool("ffmpeg", {"-i", path, "-frames:v", "1", "-pix_fmt", "rgb24", "-f", "rawvideo", "-"});
    EXPECT_GT(static_cast<std::uint8_t>(rgb.front()), 240) << "red at the top left";
    EXPECT_GT(static_cast<std::uint8_t>(rgb.back()), 240) << "blue at the bottom right";
}

TEST_F(Media, AVideoKeepsItsLengthWhenFramesAndSoundAreMissing) {
    auto recorder = Film(1, STEREO);
    // The last frame falls into slot 29 and lasts a fifteenth of a second, so the video ends at 30
    // / 15 = 2 seconds. The gaps between the frames must not shorten it.
    for (const double seconds : {0.01, 1.0, 29 / 15.0}) recorder->CommitFrame(Flag({96, 128}, 0), seconds);
    const std::string path = Finish(std::move(recorder)).path.value();
    for (const Json& stream : ProbeStreams(path)) EXPECT_NEAR(SecondsOf(stream), 2, 0.05);
    // No samples were committed, yet the audio stream is there at full length, and it is silent.
    EXPECT_EQ(PitchOf(path), 0);

    EXPECT_EQ(ProbeStreams(Finish(Film(3, {})).path.value()).size(), 1u);
}

TEST_F(Media, AGifShowsEveryFrameForTheSameTime) {
    auto recorder = recorders.StartGif(folder, {{150, 324}, 0.15f});
    // The frames arrive 0.05 seconds apart but are each shown for the 0.15 given above: six make
    // 0.9 seconds, where the commit times would give 0.3.
    for (int i = 0; i < 6; ++i) recorder->CommitFrame(Flag({150, 324}, i * 40), i * 0.05);
    const Json gif = ProbeStreams(Finish(std::move(recorder)).path.value()).at(0);
    EXPECT_EQ(Json({gif["codec_name"], gif["width"], gif["height"], gif["nb_read_frames"]}),
              Json({"gif", 150, 324, "6"}));
    EXPECT_NEAR(SecondsOf(gif), 0.9, 0.001);
}

TEST_F(Media, ASoundFileLoopsThroughTheMicrophoneIntoAWav) {
    DesktopMicrophone microphone(Generate("sine=500:d=0.3:r=22050", folder + "/tone.wav"));
    ASSERT_TRUE(microphone.Start(10));
    auto recorder = recorders.StartWav(folder, microphone.format());
    std::size_t count = 0;
    // The reading happens inside the condition, so each look at it moves the recording on.
    Await([&] {
        const std::vector<float> samples = microphone.Read();
        recorder->CommitSamples(samples);
        // The count covers both channels: 96,000 values are one second of stereo at 48,000, more
        // than three rounds of the 0.3 second file.
        return (count += samples.size()) >= 96000;
    });
    const std::string path = Finish(std::move(recorder)).path.value();

    const Json wav = ProbeStreams(path).at(0);
    // duration_ts counts one for each pair of left and right samples, hence half the count.
    EXPECT_EQ(Json({wav["codec_name"], wav["sample_rate"], wav["channels"], wav["duration_ts"]}),
              Json({"pcm_s16le", "48000", 2, count / 2}));
    EXPECT_NEAR(PitchOf(path), 500, 10);
    EXPECT_THROW(DesktopMicrophone(folder + "/absent.wav").Start(10), std::runtime_error);
}

TEST_F(Media, ARecordingThatFailsOrIsDroppedLeavesNoFile) {
    EXPECT_THAT(Finish(Film(0, STEREO)).error, testing::HasSubstr("No frame"));
    EXPECT_THAT(Finish(recorders.StartWav(folder, STEREO)).error, testing::HasSubstr("No sound"));
    // Both sides are odd, which yuv420p cannot take, as its colour planes have half the width and
    // height.
    EXPECT_FALSE(Finish(Film(2, {}, {95, 127})).path);
    EXPECT_FALSE(Finish(recorders.StartWav(folder + "/absent", STEREO)).path);
    {
        const auto dropped = Film(20, STEREO);
        // Waits until the recorder has put a file there, as otherwise the empty folder below would
        // prove nothing.
        Await([&] { return !QDir(directory.path()).isEmpty(); });
        // The recorder is destroyed at the end of this block, before its result has been drained.
        // Its callback must then not run, even when the queue is drained afterwards.
        dropped->Finish([](MediaRecorder::Result) { ADD_FAILURE() << "It was dropped"; });
    }
    queue.Drain();
    EXPECT_TRUE(QDir(directory.path()).isEmpty());
}

TEST_F(Media, ThePlayerFindsAnyFrameAndPlaysInALoop) {
    auto recorder = Film(40, STEREO);
    recorder->CommitSamples(Tone(2));
    Prepare("file://" + Finish(std::move(recorder)).path.value());
    ASSERT_EQ(player.frameCount(), 40);
    // The order covers a jump forward, the very next frame, the last one, and jumps back.
    for (const int index : {0, 20, 21, 39, 31, 0}) {
        const Pixel top = Frame(index).at(48, 120);
        EXPECT_NEAR(top.g, index * 5, 2);
        EXPECT_GT(top.r, 240);
    }

    // The jumps above already left shown out of order, which would end the wait below at once.
    shown.clear();
    player.Play();
    // The numbers rise until the video starts over, so the first one smaller than its predecessor
    // marks the loop. Both ends of the list are then frame 0.
    Await([&] { return !std::ranges::is_sorted(shown); });
    player.Stop();
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 0);
}

TEST_F(Media, ThePlayerTurnsAPhonesVideoAsOtherPlayersDo) {
    const std::string upright = Finish(Film(2, {})).path.value();
    for (const std::string degrees : {"90", "180", "270"}) {
        const std::string path = folder + "/" + degrees + ".mp4";
        // The pictures are copied as they are and only the rotation is noted in the file, so
        // turning them is left to the player.
        RunTool("ffmpeg", {"-i", upright, "-c", "copy", "-metadata:s:v", "rotate=" + degrees, path});
        // ffmpeg applies the rotation when it decodes, so its first pixel shows what the top left
        // corner should be.
        const std::string rgb = RunTool("ffmpeg", {"-i", path, "-pix_fmt", "rgb24", "-f", "rawvideo", "-"});
        Prepare(path);
        const Bitmap frame = Frame(0);
        // A quarter turn swaps the sides of the 96 by 128 picture, and a half turn keeps them.
        EXPECT_EQ(frame.width, degrees == "180" ? 96 : 128);
        // The last row is the top one, so this is the same corner as the first byte from ffmpeg.
        EXPECT_NEAR(frame.at(0, frame.height - 1).r, static_cast<std::uint8_t>(rgb[0]), 10) << degrees;
    }
}

TEST_F(Media, ThePlayerReportsWhatIsNoVideo) {
    std::ofstream(folder + "/text.mp4") << "not a video";
    // One file that is no media, one that does not exist, and one that is sound media but has no
    // picture.
    for (const std::string& path :
         {folder + "/text.mp4", folder + "/absent.mp4", Generate("sine=d=0.1", folder + "/sound.wav")}) {
        Prepare(path);
        EXPECT_THAT(error, testing::HasSubstr(path));
        EXPECT_EQ(player.frameCount(), 0);
    }
}

TEST_F(Media, AMovieOpensAWindowThatAClickCloses) {
    // Looks the window up afresh each time, because a pointer kept from before the click could
    // dangle once the window has closed. A window not yet exposed counts as none.
    const auto movie = []() -> QWindow* {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        return !windows.isEmpty() && windows[0]->isExposed() ? windows[0] : nullptr;
    };
    // Five minutes long, so that the film does not end by itself while the test is waiting.
    player.PlayFullScreen(Generate("color=red:s=64x64:r=5:d=300", folder + "/red.mp4"));
    Await([&] {
        if (!movie()) return false;
        const QImage screen = movie()->screen()->grabWindow(movie()->winId()).toImage();
        // An exposed window may still be blank, so the test waits until the red of the film is
        // really on the screen.
        return screen.pixelColor(screen.rect().center()).red() > 240;
    });
    QTest::mouseClick(movie(), Qt::LeftButton);
    Await([&] { return !movie(); });
}

TEST_F(Media, TheAlbumIsAFolderOfThePicturesFolder) {
    QQuickView window;
    DesktopGallery gallery(queue, window);
    // Keeps the test out of the real pictures folder.
    gallery.picturesFolder = directory.filePath("Pictures");
    std::ofstream(folder + "/a.png") << "picture";
    std::vector<bool> results;
    for (const char* name : {"/a.png", "/absent.png"}) {
        gallery.SaveToAlbum("Vantle", folder + name, [&](bool saved) { results.push_back(saved); });
    }
    Await([&] { return results.size() == 2; });
    EXPECT_THAT(results, testing::ElementsAre(true, false));
    // 7 is the length of the text in the source file, so the content has arrived and not just the
    // name.
    EXPECT_EQ(QFileInfo(directory.filePath("Pictures/Vantle/a.png")).size(), 7);
}

TEST_F(Media, TheGalleryOffersThePicturesThatDecodeAndNoOthers) {
    QQuickView window;
    DesktopGallery gallery(queue, window);
    // The call is made only for the dialog that it adds to the window, whose patterns are read
    // below; nothing is picked.
    gallery.PickImage("Pick", "image/*", [](const std::optional<std::string>&) {});
    const QList<QQuickItem*> items = window.contentItem()->childItems();
    const auto dialog =
        std::ranges::find_if(items, [](const QQuickItem* item) { return item->objectName() == "gallery"; });
    ASSERT_NE(dialog, items.end());
    const QStringList offered = (*dialog)->property("patterns").toString().split(' ');

    QtImageCodec codec;
    for (const QMimeType& type : QMimeDatabase().allMimeTypes()) {
        if (!type.name().startsWith("image/")) continue;
        const std::string name = type.name().toStdString();
        const std::optional<std::string> sample = SampleOf(type);
        // An offered type needs a sample that decodes, and a type that is not offered must fail to
        // decode. One that is not offered and has no sample cannot be judged and is passed over.
        if (std::ranges::any_of(type.suffixes(),
                                [&](const QString& suffix) { return offered.contains("*." + suffix); })) {
            EXPECT_TRUE(sample && codec.Decode(*sample)) << name << " is offered but does not decode";
        } else if (sample) {
            EXPECT_FALSE(codec.Decode(*sample)) << name << " decodes but is not offered";
        }
    }
    // The loop above only shows that the dialog and the codec agree. These two lists pin down
    // formats that must or must not be among those offered.
    for (const char* pattern : {"*.png", "*.jpg", "*.jpeg", "*.gif", "*.bmp"}) {
        EXPECT_TRUE(offered.contains(pattern)) << pattern;
    }
    for (const char* pattern : {"*.svg", "*.tif", "*.tiff", "*.heic", "*.ico"}) {
        EXPECT_FALSE(offered.contains(pattern)) << pattern;
    }
}

}  // namespace
}  // namespace Vantle::Testing
