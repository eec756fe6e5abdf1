#pragma once

#include <unordered_map>
#include <vector>

#include "engine/camera.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "view/world/look_motion.h"
#include "view/world/picture.h"

namespace Vantle::Desktop {

// What the view makes of one renderer or text mesh.
struct Drawable {
    enum class Kind { Glass, Globe, Card, Dissolve, Beam, Sparkles, Badge, Figure, Face, Label };

    std::uint64_t objectId = 0;
    Kind kind = Kind::Globe;
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    float radius = 0;  // half its width, in metres
    Color color = WHITE, emission = WHITE;
    Vec3 dissolve{0};  // amount, delay and ramp-up
    bool mirrored = false, walking = false;
    SharedPicture picture;
    // What the picture was made from.
    Texture texture;
    std::string text;
    // Of the look that it is part of, if any.
    std::shared_ptr<const LookMotion> motion;
    Vec3 pivot{0};
};

// The scene's active renderers, text meshes and cameras, kept up to date from its lists of changes.
class SceneMirror {
public:
    explicit SceneMirror(PictureLibrary& pictures) : pictures_(pictures) {}

    // False when none of the changes concerns the world.
    bool Apply(const Scene::Changes& changes, double seconds);

    const std::vector<Drawable>& drawables() const { return drawables_; }
    // Of several that are on, the one made last.
    const Camera* activeCamera() const;

private:
    bool Update(SceneObject& object, double seconds);
    bool Describe(const MeshRenderer& renderer, Drawable& drawable);
    void JoinLook(const SceneObject& object, Drawable& drawable, double seconds);
    bool Remove(std::uint64_t objectId);

    PictureLibrary& pictures_;
    std::vector<Drawable> drawables_;
    // These three go by the ids of objects.
    std::unordered_map<std::uint64_t, std::size_t> indices_;
    std::unordered_map<std::uint64_t, std::shared_ptr<LookMotion>> motions_;
    std::map<std::uint64_t, Handle<Camera>> cameras_;
};

}  // namespace Vantle::Desktop
