#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/bitmap.h"
#include "engine/component.h"
#include "engine/math.h"

namespace Vantle::inline Engine {

// A plain value: every renderer holds its own copy. The view knows the shaders by name.
struct Material {
    std::string shader;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    Texture mainTexture;
    std::string picture;  // a built-in picture, shown while there is no main texture

    bool operator==(const Material&) const = default;
};

// Draws one of the view's meshes, by name. Without a material it draws nothing.
class MeshRenderer : public Component {
public:
    MeshRenderer(std::string mesh, std::vector<Material> materials)
        : mesh_(std::move(mesh)), materials_(std::move(materials)) {}

    const std::string& mesh() const { return mesh_; }
    const std::vector<Material>& materials() const { return materials_; }
    void setMaterials(std::vector<Material> materials) { SetShown(materials_, std::move(materials)); }
    // These work on the first material, which has to exist.
    const Material& material() const { return materials_.at(0); }
    void setMaterial(Material material) { SetShown(materials_.at(0), std::move(material)); }
    void SetFloat(const std::string& name, float value) { SetShown(materials_.at(0).floats[name], value); }
    void SetColor(const std::string& name, Color value) { SetShown(materials_.at(0).colors[name], value); }
    void SetMainTexture(Texture texture) { SetShown(materials_.at(0).mainTexture, std::move(texture)); }

private:
    std::string mesh_;
    std::vector<Material> materials_;
};

// A line of text in the world, turned toward the camera.
class TextMesh : public Component {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { SetShown(text_, std::move(text)); }

private:
    std::string text_;
};

}  // namespace Vantle::inline Engine
