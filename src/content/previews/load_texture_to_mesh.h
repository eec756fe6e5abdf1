#pragma once

#include "content/previews/preview_loader.h"

namespace Vantle {

// Shows the preview on a mesh. It loads at once, without waiting for a turn.
class LoadTextureToMesh : public PreviewLoader {
public:
    Handle<MeshRenderer> thumbnailRenderer;  // that of its own object unless set

private:
    void WhenWoken() override;
    void WhenStarted() override { CheckImageUpdate(); }

    void Load() override;
    void ShowNoImage() override { Show(neutralMaterial, originalTexture_); }
    void ProcessTexture(Texture texture) override { Show(imageOverlayMaterial, std::move(texture)); }
    void OnDownloadEnded(const std::string& failure) override;
    void Show(const std::optional<Material>& material, Texture texture);

    Texture originalTexture_;
};

}  // namespace Vantle
