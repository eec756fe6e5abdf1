/*
 * Decodes, encodes and scales images by way of QImage, and finds an image's dominant color.
 * Decoding accepts a short list of formats and looks at the dimensions before it reads the pixels.
 * The dominant color comes out of a chain: the image is shrunk, its pixels are sampled, the
 * samples become a one-row Leptonica image that is cut into color boxes, and the fullest box gives
 * the answer.
 */
#include "adapters/qt_image_codec.h"

#include <leptonica/allheaders.h>

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <stdexcept>

#include "view/qt_conversions.h"

namespace Vantle::Desktop {
namespace {

constexpr int PALETTE_SIZE = 5;
constexpr int SIGNIFICANT_BITS = 5;

struct PixDeleter {
    void operator()(PIX* pix) const { pixDestroy(&pix); }
};
using Pix = std::unique_ptr<PIX, PixDeleter>;

// Anyone can name a preview's address, so Qt's rarely used decoders stay out of its reach.
bool IsCommonFormat(const QByteArray& format) {
    return format == "png" || format == "jpeg" || format == "gif" || format == "webp" || format == "bmp";
}

// Takes one pixel in every `quality`, so a higher number means fewer samples, and anything below 1
// counts as 1. Rather transparent pixels are left out, and so are near-white ones on request. The
// result can be empty.
std::vector<Pixel> Samples(const Bitmap& image, int quality, bool ignoreWhite) {
    std::vector<Pixel> samples;
    for (std::size_t i = 0; i < image.pixels.size(); i += std::max(quality, 1)) {
        const Pixel pixel = image.pixels[i];
        const bool white = std::min({pixel.r, pixel.g, pixel.b}) > 250;
        if (pixel.a >= 125 && !(ignoreWhite && white)) samples.push_back(pixel);
    }
    return samples;
}

// The mean of the samples in the fullest box of the median cut.
Color FullestBoxColor(const std::vector<Pixel>& samples) {
    const int count = static_cast<int>(samples.size());
    const Pix row(pixCreate(count, 1, 32));
    for (int x = 0; x < count; ++x) pixSetRGBPixel(row.get(), x, 0, samples[x].r, samples[x].g, samples[x].b);
    const Pix boxes(pixMedianCutQuantGeneral(row.get(), 0, 8, PALETTE_SIZE, SIGNIFICANT_BITS, 1, 0));

    // The fourth component counts the samples.
    std::array<glm::dvec4, 256> sums{};
    for (int x = 0; x < count; ++x) {
        l_uint32 box = 0;
        // If the cut has failed, the box stays 0 for each sample, and the result is the mean of
        // them all.
        if (boxes) pixGetPixel(boxes.get(), x, 0, &box);
        sums.at(box) += glm::dvec4(glm::dvec3(samples[x].r, samples[x].g, samples[x].b) / 255.0, 1);
    }
    const glm::dvec4 fullest = std::ranges::max(sums, {}, [](const glm::dvec4& sum) { return sum.w; });
    // Turns the sums into means and the count itself into 1. There must be at least one sample, or
    // this divides 0 by 0.
    return fullest / fullest.w;
}

}  // namespace

QStringList QtImageCodec::DecodableMimeTypes() {
    QStringList types;
    for (const QByteArray& type : QImageReader::supportedMimeTypes()) {
        if (std::ranges::any_of(QImageReader::imageFormatsForMimeType(type), IsCommonFormat)) {
            types << QString::fromLatin1(type);
        }
    }
    return types;
}

std::optional<Bitmap> QtImageCodec::Decode(std::string_view bytes) {
    // Borrows the caller's bytes without a copy, which works because the reading is over when this
    // call returns.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (!IsCommonFormat(reader.format())) return std::nullopt;
    const QSize size = reader.size();
    // The product needs 64 bits: 50000 x 50000 is 2,500,000,000, more than an int holds. An
    // unknown size counts as empty and is refused too.
    if (size.isEmpty() || std::int64_t{size.width()} * size.height() > MAX_PIXELS) return std::nullopt;
    const QImage image = reader.read();
    return image.isNull() ? std::nullopt : std::optional(ToBitmap(image));
}

std::string QtImageCodec::EncodePng(const Bitmap& image) {
    QBuffer buffer;
    if (!ToQImage(image).save(&buffer, "png")) throw std::runtime_error("The image cannot be written as PNG");
    return buffer.data().toStdString();
}

Bitmap QtImageCodec::ResizeBilinear(const Bitmap& image, PixelSize size) {
    return ToBitmap(ToQImage(image).scaled(size.x, size.y, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

Color QtImageCodec::DominantColor(const Bitmap& image, int quality, bool ignoreWhite, int mipLevel) {
    // Each mip level halves both sides, but not below 1: 1000x300 becomes 125x37 at level 3 and
    // 1x1 at level 9. The clamp keeps the shift valid for an int.
    const PixelSize reduced =
        glm::max(PixelSize(image.width, image.height) >> std::clamp(mipLevel, 0, 30), 1);
    const std::vector<Pixel> samples = Samples(ResizeBilinear(image, reduced), quality, ignoreWhite);
    return samples.empty() ? WHITE : FullestBoxColor(samples);
}

}  // namespace Vantle::Desktop
