#pragma once

#include <optional>
#include <string>

#include "content/placeables/placeable_object.h"
#include "engine/renderer.h"
#include "platform/http.h"

namespace Vantle {

// The right-hand end of a wide image, the top of a tall one.
Bitmap CropToSquare(const Bitmap& image);

// On a look: follows the preview address of the item above it.
class PreviewLoader : public Component {
public:
    // Reloads when the address has changed.
    void CheckImageUpdate();

    std::optional<Material> neutralMaterial;       // while there is no image
    std::optional<Material> imageOverlayMaterial;  // once there is one
    bool scaleToSquare = false;
    std::string overrideUrl;  // takes the place of the item's address

protected:
    void WhenWoken() override;
    void WhenDestroyed() override { request_.Cancel(); }

    virtual void Load() = 0;
    virtual void ShowNoImage() = 0;
    virtual void ProcessTexture(Texture texture) = 0;
    // After every download that was not cancelled. `failure` is empty when it brought an image.
    virtual void OnDownloadEnded(const std::string& failure) = 0;

    // Of the address last acted on. It goes on while the look is switched off.
    void DownloadTexture(double timeoutSeconds);

    Handle<PlaceableObject> placeable;

private:
    void OnTextureDownloaded(const HttpResponse& response);

    std::optional<std::string> loadedUrl_;
    RequestHandle request_;
};

}  // namespace Vantle
