/*
 * Checks what the world view draws by looking at its pixels. Most tests empty the seeded world,
 * put single looks at chosen distances, move the walker and then count the opaque pixels of a
 * cutout, an image without the backdrop. An animation must have ended before a count, which is why
 * LetAnimationsEnd stands between a change and a measurement. Other tests compare the cutout or a
 * rendered frame with the window itself, replace the camera's picture by a file, try on masks and
 * read the widgets that lie over the world.
 */
#include <QProcess>
#include <QTest>

#include "ar/camera_manager.h"
#include "capture/transparent/transparent_background_recorder.h"
#include "content/activation/activate_vantle.h"
#include "content/spots/spot_tracker.h"
#include "desktop_platform.h"
#include "desktop_support/journey.h"
#include "engine/animator.h"
#include "engine/widgets.h"

namespace Vantle::Testing {
namespace {

class WorldViewJourney : public Journey {
protected:
    static Camera& camera() { return *UI::CameraManager::instance->activeCamera; }
    // A reference to the platform's own walker: writing its position or heading moves the user at
    // once, without keys.
    Desktop::Walker& walker() { return app->platform().motion.walker; }

    // Waits until it has its look, with the preview if the look shows one. A look that is made while its
    // item is hidden loads its preview only once it shows.
    SceneObject& AwaitLook(const std::string& id, bool withPreview = true) {
        // Set anew at each poll and null until the spot has a representation, so the reference
        // returned is the one the last poll accepted.
        SceneObject* look = nullptr;
        Await("the look of " + id, [&] {
            const Spot* spot = SpotTracker::instance->spots.Find(id);
            look = spot && spot->representation ? &spot->representation->object() : nullptr;
            return look &&
                   (!withPreview ||
                    std::ranges::any_of(look->FindAllInChildren<MeshRenderer>(true), [](const auto* mesh) {
                        return mesh->material().mainTexture || !mesh->material().picture.empty();
                    }));
        });
        return *look;
    }
    void EnterEmptyWorld(const Flags& flags = {}) {
        LaunchSignedIn(flags);
        // The seeded spots have to arrive first. An empty tracker before that would look like the
        // emptied world awaited below.
        Await("the seeded world", [] { return !SpotTracker::instance->spots.empty(); });
        const Json seeded = server.State().at("spots");
        for (const Json& spot : seeded) server.Control("remove-spot", {{"id", spot.at("_id")}});
        Await("an empty world", [] { return SpotTracker::instance->spots.empty(); });
        // Hides what else is placed in the world, so that the pixel counts come from the spots
        // alone.
        scene().Get("Placeables/Root").SetChildrenActive(false);
        scene().Get("Placeables/Root/spot").setActive(true);
    }
    // The look's name serves as the spot's id, name and representation, so a test can remove the
    // spot by the same word. Two spots with one look would share an id.
    SceneObject& Put(const std::string& look, double east, double north, Json more = Json::object()) {
        // A spot with a range may start hidden, and then has no preview yet.
        const bool ranged = more.contains("range");
        more.update(
            {{"id", look}, {"name", look}, {"representation", look}, {"east", east}, {"north", north}});
        server.Control("insert-spot", more);
        return AwaitLook(look, !ranged);
    }
    void LetAnimationsEnd() {
        Await("the animations", [&, end = scene().appSeconds() + 0.7] { return scene().appSeconds() > end; });
    }
    Bitmap Cutout() { return Util::TransparentBackgroundRecorder::captureScreenshot(scene()); }
    int OpaquePixels() {
        // The bound of 200 leaves out clear glass and soft edges, so the count stands for the
        // solid parts.
        return static_cast<int>(
            std::ranges::count_if(Cutout().pixels, [](Pixel pixel) { return pixel.a > 200; }));
    }
    Bitmap Frame() { return app->platform().frameReader.Render(camera(), camera().pixelSize()); }
    std::string TextOf(const std::string& path) const { return Get<TextWidget>(path).text(); }
};

TEST_F(WorldViewJourney, CastsAgreeWithWhatIsDrawn) {
    EnterEmptyWorld();
    // Close by and off the axis, where perspective distorts most.
    walker().heading = 4;
    walker().pitch = 14;
    for (const std::string look : {"shy", "picture", "dissolving"}) {
        Put(look, 0, 8);
        LetAnimationsEnd();
        const Bitmap drawn = Cutout();
        int hits = 0, disagreements = 0;
        for (int y = 0; y < drawn.height; y += 3) {
            // Glass is clear within its rim, so a row is covered between its outermost solid pixels.
            int first = drawn.width, last = -1;
            for (int x = 0; x < drawn.width; ++x) {
                // Last follows each solid pixel while first keeps the leftmost. In a row without
                // any, first stays at the width and last at -1, so no x lies between them.
                if (drawn.at(x, y).a > 128) first = std::min(first, last = x);
            }
            for (int x = 0; x < drawn.width; x += 3) {
                // Half a pixel is added to cast through the middle of the pixel and not through
                // its corner.
                const Ray ray = camera().ScreenPointToRay(Vec2(x, y) + 0.5f);
                const bool hit = scene().physics().RayCast(ray, CLICKABLE_LAYER).has_value();
                hits += hit;
                disagreements += hit != (x >= first && x <= last);
            }
        }
        // Makes sure that there was something to compare; with no look in sight the two would
        // agree everywhere.
        EXPECT_GT(hits, 2000) << look;
        // Edges may differ a little: with 2000 hits, fewer than 60 samples may disagree.
        EXPECT_LT(disagreements, hits * 0.03) << look;
        server.Control("remove-spot", {{"id", look}});
        Await("the look to go", [&] { return OpaquePixels() == 0; });
    }
}

TEST_F(WorldViewJourney, TheSeededWorldShowsEveryLook) {
    config["effects"]["showLabels"] = true;
    LaunchSignedIn();
    for (const std::string name : {"sunrise", "mural", "mist", "fox", "balloon", "stroller"}) {
        const SceneObject& look = AwaitLook("seed-" + name);
        // Takes the heading from the direction to the look, so each one is turned into view in its
        // turn, wherever it was seeded.
        walker().heading = AnglesOf(RotationToward(look.position() - walker().position)).y;
        LetAnimationsEnd();
        const PixelSize center = camera().WorldToScreenPoint(look.position());
        // Full alpha in the middle shows that the look itself is drawn there, as the backdrop is
        // not part of a cutout.
        EXPECT_EQ(Cutout().at(center.x, center.y).a, 255) << name;
        Screenshot("look-" + name);
    }
}

TEST_F(WorldViewJourney, LooksDissolveHideAndGrowAsTheUserMoves) {
    EnterEmptyWorld();
    Put("dissolving", 0, 15);
    // The look stands at 15, so the distances are 6.1 here, 5 at the next stop and 3.8 at the
    // last: whole, partly dissolved and gone.
    walker().position.z = 8.9f;
    LetAnimationsEnd();
    const int whole = OpaquePixels();
    EXPECT_GT(whole, 40'000);
    walker().position.z = 10;
    LetAnimationsEnd();
    // A look that did not dissolve would cover more pixels from nearer by, so a smaller count can
    // come from the dissolving alone.
    EXPECT_THAT(OpaquePixels(), testing::AllOf(testing::Gt(whole / 5), testing::Lt(whole)))
        << "nearer, yet less of it";
    Screenshot("look-dissolving-half");
    walker().position.z = 11.2f;
    Await("it to dissolve", [&] { return OpaquePixels() == 0; });

    walker().heading = 90;
    // Placed due east, level with the walker's z of 11.2. It is 20 away and hidden by its range of
    // 10; from x = 12 it is 8 away and shows.
    Put("sphere", 20, 11.2, {{"range", 10}});
    Await("it to hide", [&] { return OpaquePixels() == 0; });
    walker().position.x = 12;
    Await("it to show within its range", [&] { return OpaquePixels() > 10'000; });
    walker().position.x = 0;
    Await("it to hide again", [&] { return OpaquePixels() == 0; });

    // Ten degrees beside the look, which has to stay small until the walker faces it at 180. It
    // lies 11.2 + 20 = 31.2 away, hence the label "31m".
    walker().heading = 190;
    const SceneObject& growing = Put("growing", 0, -20);
    LetAnimationsEnd();
    EXPECT_LT(OpaquePixels(), 500);
    walker().heading = 180;
    Await("it to grow in sight", [&] { return OpaquePixels() > 20'000; });
    EXPECT_EQ(growing.Get("Distance").component<TextMesh>()->text(), "31m");
}

TEST_F(WorldViewJourney, ALookIsDrawnAnewOnlyWhileItsAnimationPlays) {
    EnterEmptyWorld();
    Animator& animator = *Put("picture", 0, 10).component<Animator>();
    LetAnimationsEnd();
    const int atRest = OpaquePixels();
    const QQuick3DGeometry& mesh = *app->platform().world.sprites();
    // A copy of a QByteArray shares its buffer with the original. If both still share it after the
    // wait, the geometry has not been given new vertices.
    const QByteArray vertices = mesh.vertexData();
    LetAnimationsEnd();
    EXPECT_TRUE(mesh.vertexData().isSharedWith(vertices));

    animator.SetTrigger("Select");
    Await("it to swell", [&] { return OpaquePixels() > atRest * 1.1; });
    // The count has to return to exactly the value at rest, so the animation may leave nothing
    // behind.
    Await("it to settle", [&] { return OpaquePixels() == atRest; });
    animator.SetTrigger("Hide");
    Await("it to shrink away", [&] { return OpaquePixels() == 0; });
}

TEST_F(WorldViewJourney, AFrameLacksTheInterfaceAndComesInAnySize) {
    EnterEmptyWorld();
    const QPoint button = CenterOf("Radar");
    const QImage before = window().grabWindow();
    const Bitmap frame = Frame();
    // Rows of a Bitmap run from the bottom up and those of the window from the top down, so y is
    // mirrored: the window's row 0 is the frame's row height - 1.
    const Pixel sky = frame.at(button.x(), frame.height - 1 - button.y());
    EXPECT_NE(QColor(sky.r, sky.g, sky.b), before.pixelColor(button));
    EXPECT_GT(frame.at(5, frame.height - 200).b, frame.at(5, 5).b) << "the sky is at the top";
    // Taken for its side effects: it leaves out the interface and the backdrop, and the next grab
    // shows whether both have come back.
    Cutout();
    const QImage after = window().grabWindow();
    EXPECT_EQ(after.pixelColor(button), before.pixelColor(button));
    EXPECT_EQ(after.pixelColor(5, 200), before.pixelColor(5, 200)) << "the backdrop is back";

    Put("picture", 0, 10);
    LetAnimationsEnd();
    const int covered = OpaquePixels();
    app->platform().screen.setResolution(camera().pixelSize() / 2);
    LetAnimationsEnd();
    // Coarser pixels shift the edges a little, hence the 5 percent.
    EXPECT_NEAR(OpaquePixels(), covered, covered * 0.05) << "a coarser world still fills the window";
    Screenshot("world-low-resolution");
    // A size with other proportions than the window's, to show that a frame is not bound to the
    // screen.
    const Bitmap wide = app->platform().frameReader.Render(camera(), {64, 32});
    EXPECT_EQ(PixelSize(wide.width, wide.height), PixelSize(64, 32));
}

TEST_F(WorldViewJourney, AFileStandsInForTheCamera) {
    const auto isGreen = [&] {
        const Pixel corner = Frame().at(5, 5);
        return corner.g > 200 && corner.r < 60;
    };
    // The clip ends in red long before the spots are there, so it is green again only if it loops.
    const QString clip = "color=lime:160x120,drawbox=c=red:t=fill:enable='gte(n,12)'";
    StoreSession();
    for (const QString name : {"green.png", "green.webm"}) {
        const QString file = folder.filePath(name);
        const QStringList length{"-frames:v", name.endsWith("png") ? "1" : "15"};
        // Needs ffmpeg on the search path. QProcess::execute returns a negative value if it cannot
        // be started, which fails here just like an error of its own.
        ASSERT_EQ(QProcess::execute("ffmpeg",
                                    QStringList{"-v", "error", "-f", "lavfi", "-i", clip} << length << file),
                  0);
        Launch({"--permissions=grant", "--camera=" + file.toStdString()});
        AwaitStartup();
        AwaitLook("seed-sunrise");
        LetAnimationsEnd();
        Await("the backdrop of " + name.toStdString(), isGreen);
        Screenshot("world-camera-file");
        Quit();
    }

    // This file exists but holds no picture, so the app has to fall back to the drawn backdrop and
    // say so once in the log.
    Launch({"--permissions=grant", "--camera=" + folder.filePath("config.json").toStdString()});
    Await("the drawn world instead", [&] { return app->platform().world.backdrop() == "outdoors"; });
    EXPECT_EQ(Logged("The camera shows nothing"), 1);
}

TEST_F(WorldViewJourney, TheUserTriesMasksOn) {
    LaunchSignedIn({"--platform=ios"});
    Click("Capture/Controls/CameraSwap/Button");
    AwaitItem("FaceMasks/Button");
    Screenshot("selfie");
    // With nothing opaque at the start, the counts below measure the mask alone.
    EXPECT_EQ(OpaquePixels(), 0) << "the person is part of the backdrop";

    Click("FaceMasks/Button");
    for (const std::string cell : {"Cell3", "Cell5"}) {
        Click("FaceMasks/Picker/Grid/" + cell);
        Await("the mask", [&] { return OpaquePixels() > 5000; });
        Screenshot("selfie-mask-" + cell);
        // Taking the mask off before the next cell makes sure that the second count is not met by
        // the first mask.
        Click("FaceMasks/Picker/Remove");
        Await("a bare face", [&] { return OpaquePixels() == 0; });
    }
    // A click beside the picker closes it, which brings the button back.
    ClickAt({100, 250});
    AwaitItem("FaceMasks/Button");
    Click("Capture/Controls/CameraSwap/Button");
    Await("the button to go", [&] { return !FindShown("FaceMasks/Button"); });
}

TEST_F(WorldViewJourney, WidgetsTellWhereTheUserIsAndWhatIsNear) {
    config["developer"] = {{"showCoordinates", true}, {"showDebugButton", true}, {"showSandbox", true}};
    LaunchSignedIn();
    AwaitLook("seed-sunrise");
    AwaitItem("WorldWidgets/Counter");
    // At least and not equal: the counter may include more than the spots.
    EXPECT_GE(std::stoul(TextOf("WorldWidgets/Counter")), SpotTracker::instance->spots.size());
    EXPECT_THAT(TextOf("WorldWidgets/Coordinates/Latitude"), testing::MatchesRegex("52\\.5[0-9]* Lat"));
    Click("Developer/Administrators/DebugToggle");
    AwaitItem("WorldWidgets/SpotList");
    EXPECT_THAT(TextOf("WorldWidgets/SpotList"), testing::HasSubstr("Sunrise Ridge\n"));
    Screenshot("world-widgets");
    Click("Developer/Administrators/DebugToggle");
    Await("the list to go", [&] { return !FindShown("WorldWidgets/SpotList"); });

    Click("WorldWidgets/Sandbox/Spots");
    // The toggle switches the parent of the spots off, so they vanish together while they stay in
    // the tracker.
    EXPECT_FALSE(Shown("Placeables/Root/spot"));
    EXPECT_EQ(Get<ToggleWidget>("WorldWidgets/Sandbox/Spots").colors().normal,
              Color(0.5f, 0.5f, 0.5f, 0.25f));
    // Counted after the spots are hidden, so that the increase comes from the spawned object.
    const int before = OpaquePixels();
    Click("WorldWidgets/Sandbox/Spawn");
    Await("the wanderer", [&] { return OpaquePixels() > before + 2000; });
    LetAnimationsEnd();
    Screenshot("world-sandbox");
}

TEST_F(WorldViewJourney, ANoticeShowsWithoutAPosition) {
    // Zero for both coordinates is treated as having no position.
    LaunchSignedIn({"--location=0,0", "--size=360x640"});
    AwaitItem("WorldWidgets/LocationOff/Notice");
    Screenshot("world-location-off");
}

TEST_F(WorldViewJourney, TheKeyCSavesAPictureWithATrueAlphaChannel) {
    // Captures go below the test's own folder, where the first one is numbered 0000.
    config["transparentCapture"] = {{"enabled", true}, {"rootFolder", folder.path().toStdString()}};
    EnterEmptyWorld();
    Put("shy", 0, 10);
    LetAnimationsEnd();
    QTest::keyClick(&window(), Qt::Key_C);
    const QString path = folder.filePath("captures/capture-0000.png");
    Await("the file", [&] { return QFile::exists(path); });

    const QImage image(path);
    ASSERT_EQ(image.size(), window().size());
    const QPoint center = image.rect().center();
    // The corner is empty world and must be fully transparent, colour included.
    EXPECT_EQ(image.pixel(5, 5), qRgba(0, 0, 0, 0));
    // The solid middle has to look just as it does in the window, which also shows that the
    // picture is neither flipped nor shifted there.
    EXPECT_EQ(image.pixel(center), window().grabWindow().pixel(center));
    // 65 pixels to the right of the centre lies the glass, whose alpha must be neither clear nor
    // solid.
    EXPECT_THAT(qAlpha(image.pixel(center + QPoint(65, 0))),
                testing::AllOf(testing::Gt(30), testing::Lt(200)))
        << "the glass";
    image.save(VANTLE_BINARY_DIR "/screenshots/transparent-capture.png");
}

}  // namespace
}  // namespace Vantle::Testing
