/*
 * Decides when a preview must be fetched and turns the answer into a bitmap, leaving the display
 * to subclasses. CheckImageUpdate calls Load or ShowNoImage; Load leads, at once or later, to
 * DownloadTexture, whose answer ends in OnDownloadEnded and, if it decodes, ProcessTexture.
 */
#include "content/previews/preview_loader.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/image_codec.h"
#include "platform/ports.h"

namespace Vantle {

Bitmap CropToSquare(const Bitmap& image) {
    const int side = std::min(image.width, image.height);
    Bitmap square(side, side);
    for (int y = 0; y < side; ++y) {
        // An image of 300 by 200 gives columns 100 to 299; one of 200 by 300 gives rows 100 to
        // 299, the top because rows count upwards.
        std::copy_n(&image.at(image.width - side, image.height - side + y), side, &square.at(0, y));
    }
    return square;
}

void PreviewLoader::WhenWoken() {
    placeable = object().FindInParents<PlaceableObject>();
}

void PreviewLoader::CheckImageUpdate() {
    std::optional<std::string> url = placeable ? placeable->previewUri : std::nullopt;
    if (!overrideUrl.empty()) url = overrideUrl;
    // Without any address at the start both sides are empty, so not even ShowNoImage is called.
    if (url == loadedUrl_) return;
    loadedUrl_ = std::move(url);
    // An answer for the old address must not arrive after the new one has been acted on.
    request_.Cancel();
    if (loadedUrl_ && !loadedUrl_->empty()) {
        Load();
    } else {
        ShowNoImage();
    }
}

void PreviewLoader::DownloadTexture(double timeoutSeconds) {
    request_ =
        ports().http.Send({.url = loadedUrl_.value_or(""), .timeoutSeconds = timeoutSeconds},
                          WhileAlive(*this, [this](const auto& answer) { OnTextureDownloaded(answer); }));
}

void PreviewLoader::OnTextureDownloaded(const HttpResponse& response) {
    if (!response.finished())
        return OnDownloadEnded(response.failure.empty() ? "No answer" : response.failure);
    if (!response.succeeded()) {
        return OnDownloadEnded(fmt::format("HTTP {} {}", response.status, response.statusMessage));
    }
    std::optional<Bitmap> image = ports().imageCodec.Decode(response.body);
    if (!image) return OnDownloadEnded("The answer is not an image that can be shown");
    OnDownloadEnded({});
    ProcessTexture(std::make_shared<const Bitmap>(scaleToSquare ? CropToSquare(*image) : std::move(*image)));
}

}  // namespace Vantle
