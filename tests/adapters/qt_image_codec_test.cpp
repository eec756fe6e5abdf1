/*
 * Checks decoding, encoding, resizing and colour picking on pictures built in memory. Bands fills
 * a Bitmap from row 0 at the bottom, while Encoded has Qt write a QImage whose first scan line is
 * the top, so comparing the two exposes a picture turned upside down. Each test makes its own
 * codec.
 */
#include "adapters/qt_image_codec.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

namespace Vantle::Desktop {
namespace {

constexpr Pixel RED{200, 30, 30}, BLUE{20, 40, 220}, PURE_WHITE{255, 255, 255};

std::string Encoded(const QImage& image, const char* format) {
    QBuffer buffer;
    EXPECT_TRUE(image.save(&buffer, format));
    return buffer.data().toStdString();
}

// Bands of so many rows each, from the bottom.
Bitmap Bands(std::initializer_list<std::pair<int, Pixel>> bands) {
    Bitmap image(256, 0);
    for (const auto& [rows, color] : bands) {
        image.height += rows;
        image.pixels.insert(image.pixels.end(), rows * image.width, color);
    }
    return image;
}

TEST(QtImageCodec, ImagesKeepTheirPixelsAndTheirWayUp) {
    QtImageCodec codec;
    const Bitmap image = Bands({{16, RED}, {16, {1, 2, 3, 4}}});
    EXPECT_EQ(codec.Decode(codec.EncodePng(image)).value().pixels, image.pixels);
    EXPECT_EQ(codec.ResizeBilinear(image, {8, 4}).at(7, 0), RED);

    QImage photo(32, 32, QImage::Format_RGB32);
    photo.fill(Qt::black);
    // The first half of the bytes is the top of the picture: of 32 x 32 x 4 = 4096 bytes, 2048
    // whiten 16 rows. Decoded, the top is row 31. JPEG is lossy, hence the thresholds.
    std::fill_n(photo.bits(), photo.sizeInBytes() / 2, 255);
    const Bitmap decoded = codec.Decode(Encoded(photo, "jpeg")).value();
    EXPECT_GT(decoded.at(0, 31).r, 250);
    EXPECT_LT(decoded.at(0, 0).r, 5);
    EXPECT_THROW(codec.EncodePng({}), std::runtime_error);
}

TEST(QtImageCodec, RefusesWhatIsNoImageOrTooLarge) {
    QtImageCodec codec;
    QImage huge(7500, 7500, QImage::Format_Mono);
    huge.fill(0);
    const std::string png = codec.EncodePng(Bands({{64, RED}}));
    // The XPM is only 8 by 8 pixels, so it has to be refused for its format and not for its size.
    for (const std::string& bytes :
         {std::string(), std::string("<html></html>"), png.substr(0, png.size() / 2), Encoded(huge, "png"),
          Encoded(huge.copy(0, 0, 8, 8), "xpm")}) {
        EXPECT_FALSE(codec.Decode(bytes)) << bytes.size() << " bytes";
    }
}

TEST(QtImageCodec, TheDominantColourIsTheCommonestOneAndNoBlend) {
    // White and clear pixels lose even with the most rows, yet a wholly white image still gives
    // white. Averaging the first case would give about (133, 34, 101), some 98 away from RED where
    // 8 is the limit.
    const std::pair<Bitmap, Pixel> cases[] = {{Bands({{160, RED}, {96, BLUE}}), RED},
                                              {Bands({{160, PURE_WHITE}, {32, RED}, {64, BLUE}}), BLUE},
                                              {Bands({{192, {0, 255, 0, 0}}, {64, RED}}), RED},
                                              {Bands({{8, PURE_WHITE}}), PURE_WHITE},
                                              {Bitmap(1, 1, BLUE), BLUE}};
    for (const auto& [image, expected] : cases) {
        const Color color = QtImageCodec().DominantColor(image, 2, true, 5) * 255.0f;
        EXPECT_LT(glm::distance(color, Color(expected.r, expected.g, expected.b, 255)), 8)
            << color.r << " " << color.g << " " << color.b;
    }
}

}  // namespace
}  // namespace Vantle::Desktop
