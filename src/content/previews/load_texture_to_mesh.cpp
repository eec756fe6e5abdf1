/*
 * Swaps the material and main texture of one renderer between the preview and what it showed at
 * first. The base class decides when to load, and both outcomes end in Show.
 */
#include "content/previews/load_texture_to_mesh.h"

#include "engine/log.h"

namespace Vantle {
namespace {

constexpr double TIMEOUT_SECONDS = 20;

}  // namespace

void LoadTextureToMesh::WhenWoken() {
    PreviewLoader::WhenWoken();
    if (!thumbnailRenderer) thumbnailRenderer = object().component<MeshRenderer>();
    // Read before any preview is shown, because ShowNoImage puts this texture back.
    originalTexture_ = thumbnailRenderer->material().mainTexture;
    if (placeable) placeable->OnUpdate.Add(*this, &PreviewLoader::CheckImageUpdate);
}

void LoadTextureToMesh::Load() {
    DownloadTexture(TIMEOUT_SECONDS);
}

void LoadTextureToMesh::OnDownloadEnded(const std::string& failure) {
    if (!failure.empty()) EngineLog::Error(failure);
}

void LoadTextureToMesh::Show(const std::optional<Material>& material, Texture texture) {
    // The material goes first, so that the texture lands on the new one.
    if (material) thumbnailRenderer->setMaterial(*material);
    thumbnailRenderer->SetMainTexture(std::move(texture));
}

}  // namespace Vantle
