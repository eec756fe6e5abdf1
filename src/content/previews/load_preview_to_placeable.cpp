/*
 * Puts an item's preview on an inner sphere and colours the outer one to match. A new address
 * leads to Load, which queues a job; when the queue runs its process, the base class downloads,
 * then calls OnDownloadEnded and, with an image, ProcessTexture. LeaveQueue finds the entry by
 * job_ and jobKey_, so it must run before they are replaced.
 */
#include "content/previews/load_preview_to_placeable.h"

#include <algorithm>
#include <bit>

#include "content/placeables/placeables_manager.h"
#include "platform/image_codec.h"
#include "platform/ports.h"

namespace Vantle {
namespace {

MeshRenderer* RendererOf(const Handle<SceneObject>& object) {
    return object ? object->component<MeshRenderer>() : nullptr;
}

int LastMipLevel(const Bitmap& image) {
    // Level 0 is the full image and each further level halves it: a longer side of 300 has bit
    // width 9, so the last level is 8.
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(image.width, image.height)))) - 1;
}

}  // namespace

void LoadPreviewToPlaceable::WhenStarted() {
    if (!placeable) return;
    // The id becomes the queue key, so an item without one waits for its first OnUpdate.
    if (!placeable->id.empty()) CheckImageUpdate();
    placeable->OnUpdate.Add(*this, &PreviewLoader::CheckImageUpdate);
}

void LoadPreviewToPlaceable::WhenDestroyed() {
    PreviewLoader::WhenDestroyed();
    LeaveQueue();
}

void LoadPreviewToPlaceable::InitializeJob() {
    job_ = std::make_shared<PlaceableLocationQueueJob>();
    job_->location = placeable->location();
    job_->process = WhileAlive(*this, [this] { DownloadTexture(HttpRequest().timeoutSeconds); });
    jobKey_ = placeable->id;
}

void LoadPreviewToPlaceable::Load() {
    LeaveQueue();
    InitializeJob();
    PlaceablesManager::instance->AddToQueue(queueId, jobKey_, job_);
}

void LoadPreviewToPlaceable::LeaveQueue() {
    // The look that replaces this one queues its own job under the same key.
    if (job_ && PlaceablesManager::instance)
        PlaceablesManager::instance->RemoveFromQueue(queueId, jobKey_, job_.get());
    job_.reset();
}

void LoadPreviewToPlaceable::ShowNoImage() {
    LeaveQueue();
    MeshRenderer* outer = RendererOf(outerSphere);
    if (outer && neutralMaterial) outer->setMaterial(*neutralMaterial);
    SetImageActive(false);
}

void LoadPreviewToPlaceable::ProcessTexture(Texture texture) {
    if (MeshRenderer* outer = RendererOf(outerSphere)) {
        if (imageOverlayMaterial) outer->setMaterial(*imageOverlayMaterial);
        // Small images have fewer levels: 16 pixels give min(4, 5) = 4, while 256 give min(8, 5) =
        // 5 by default.
        const int mipLevel = std::min(LastMipLevel(*texture), colorMatchMipLevel);
        outer->SetColor("_EmissionColor",
                        ports().imageCodec.DominantColor(*texture, colorMatchQuality, true, mipLevel));
    }
    // This moves the texture away, so the colour has to be taken from it first.
    if (MeshRenderer* inner = RendererOf(imageSphere)) inner->SetMainTexture(std::move(texture));
    SetImageActive(true);
}

void LoadPreviewToPlaceable::SetImageActive(bool active) {
    if (imageSphere) imageSphere->setActive(active);
    if (imageParticles) imageParticles->setActive(active);
}

}  // namespace Vantle
