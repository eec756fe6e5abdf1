#include "content/previews/preview_loader.h"
#include "support/spots_fixture.h"

namespace Vantle::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Pixel RED{255, 0, 0};

class PreviewTest : public SpotsFixture {
protected:
    PreviewTest() { LaunchInTheWorld(); }

    Spot& PublishWith(const std::string& name, double north, const std::string& look = "sphere") {
        return Publish(name, SpotDocument(0, north, Appearance("http://pics/" + name, look)));
    }
    std::vector<std::string> Downloading() {
        Run(0.3);
        std::vector<std::string> names;
        for (const auto& exchange : platform.http.Open("http://pics/"))
            names.push_back(exchange->request.url.substr(12));
        return names;
    }
    FakeHttp::Exchange& Download(const std::string& name) {
        Run(0.3);
        // With no open request for the address, at(0) throws and the test ends here.
        return *platform.http.Open("http://pics/" + name).at(0);
    }
    void Deliver(const std::string& name) {
        Download(name).Answer(200, platform.imageCodec.EncodePng({12, 8, RED}));
        Step();
    }
    static MeshRenderer& Part(const Spot& spot, std::string_view name) {
        return *spot.representation->object().Get(name).component<MeshRenderer>();
    }
};

TEST(CropToSquare, KeepsTheRightEndOrTheTop) {
    Bitmap wide(4, 3), tall(3, 4);
    // In the 4 by 3 bitmap column 0 is cut, so the pixel at (1, 0) becomes (0, 0). In the 3 by 4
    // one row 0 is cut, which is the bottom row.
    wide.at(1, 0) = tall.at(0, 1) = RED;
    for (const Bitmap& square : {CropToSquare(wide), CropToSquare(tall)}) {
        EXPECT_EQ(square.pixels.size(), 9u);
        EXPECT_EQ(square.at(0, 0), RED);
    }
}

TEST_F(PreviewTest, TheSphereShowsItsImageAndGlowsUntilTheAddressGoes) {
    const Spot& spot = PublishWith("a", 10);
    const Material neutral = Part(spot, "Outer").material();
    Deliver("a");
    EXPECT_TRUE(Part(spot, "Image").activeAndEnabled());
    // The 12 by 8 image is cropped to its shorter side, 8. Halving 8 three times gives 1, so level
    // 3 is a single pixel, and its red is the glow.
    EXPECT_EQ(Part(spot, "Image").material().mainTexture->width, 8);
    EXPECT_EQ(Part(spot, "Outer").material().colors.at("_EmissionColor"), Color(1, 0, 0, 1));
    EXPECT_EQ(platform.imageCodec.lastMipLevel, 3);

    Change("a", Appearance("http://pics/a"));
    EXPECT_THAT(Downloading(), IsEmpty());
    Change("a", {}, Json::array({"appearance"}));
    EXPECT_FALSE(Part(spot, "Image").activeAndEnabled());
    EXPECT_EQ(Part(spot, "Outer").material(), neutral);
}

TEST_F(PreviewTest, FailedDownloadsGiveUpTheirSlotsAndAreNotRepeated) {
    for (const std::string name : {"1", "2", "3", "4"}) PublishWith(name, std::stoi(name));
    // A spot's name is also its distance in metres. This batch comes out of order to show that
    // free slots go to the nearest spots, not to the earliest published.
    for (const std::string name : {"9", "6", "8", "5", "7"}) PublishWith(name, std::stoi(name));
    EXPECT_THAT(Downloading(), ElementsAre("1", "2", "3", "4"));

    Download("1").Fail();
    Download("2").Answer(404, platform.imageCodec.EncodePng({1, 1}));
    Download("3").Answer(200, "<html>");
    server.Removed("spots", "4");
    EXPECT_THAT(Downloading(), ElementsAre("5", "6", "7", "8"));
    for (const char* name : {"1", "2", "3"}) EXPECT_FALSE(Part(*Find(name), "Image").activeAndEnabled());

    // A change elsewhere in the document does not retry a failed address, but a new address does.
    // Its spot, 2 metres away, gets the freed slot before "9".
    Change("1", {{"range", 100}});
    Change("2", Appearance("http://pics/new"));
    Deliver("5");
    EXPECT_THAT(Downloading(), ElementsAre("6", "7", "8", "new"));
}

TEST_F(PreviewTest, ANewAddressOrNoneEndsTheDownloadOfTheOldOne) {
    for (const std::string look : {"sphere", "picture"}) {
        PublishWith(look, 10, look);
        EXPECT_THAT(Downloading(), ElementsAre(look));
        Change(look, Appearance("http://pics/next", look));
        EXPECT_THAT(Downloading(), ElementsAre("next"));
        Change(look, Appearance("", look));
        EXPECT_THAT(Downloading(), IsEmpty());
    }
}

TEST_F(PreviewTest, TheFlatLookKeepsItsPictureThroughAFailure) {
    const Spot& spot = PublishWith("a", 10, "picture");
    EXPECT_EQ(Download("a").request.timeoutSeconds, 20);
    Deliver("a");
    const Texture shown = Part(spot, "Picture").material().mainTexture;
    ASSERT_TRUE(shown);

    Change("a", Appearance("http://pics/b", "picture"));
    Download("b").Answer(500);
    Step();
    EXPECT_EQ(Logged("HTTP 500"), 1);
    EXPECT_EQ(Part(spot, "Picture").material().mainTexture, shown);
    Change("a", Appearance("", "picture"));
    EXPECT_FALSE(Part(spot, "Picture").material().mainTexture);
}

}  // namespace
}  // namespace Vantle::Testing
