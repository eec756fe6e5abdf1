#pragma once

#include <memory>

#include "content/placeables/placeable_location_queue.h"
#include "content/previews/preview_loader.h"

namespace Vantle {

// Shows the preview inside a sphere that glows in its dominant colour. Downloads take their turn in the
// "preview" queue; one that fails is not tried again until the address changes.
class LoadPreviewToPlaceable : public PreviewLoader {
public:
    Handle<SceneObject> outerSphere, imageSphere, imageParticles;
    std::string queueId = "preview";
    int colorMatchMipLevel = 5;
    int colorMatchQuality = 2;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;

    void Load() override;
    void ShowNoImage() override;
    void ProcessTexture(Texture texture) override;
    void OnDownloadEnded(const std::string&) override { LeaveQueue(); }
    void InitializeJob();
    void LeaveQueue();
    void SetImageActive(bool active);

    std::shared_ptr<PlaceableLocationQueueJob> job_;
    std::string jobKey_;
};

}  // namespace Vantle
