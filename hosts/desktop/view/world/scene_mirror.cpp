/*
 * Keeps a flat list of drawables in step with the scene. Apply takes a list of changes: Remove
 * drops what was destroyed, and Update refreshes or adds each changed object, with JoinLook tying
 * it to its look's motion and Describe reading its material. Positions in the list are found
 * through indices_, which must change together with it. Pictures are kept for as long as their
 * source stays the same, because a new one would have to be painted into the atlas again.
 */
#include "view/world/scene_mirror.h"

#include "content/placeables/vantle_animations.h"

namespace Vantle::Desktop {
namespace {

using Kind = Drawable::Kind;

// A shader that is not in the table gives no kind, and its object is then not drawn.
std::optional<Kind> KindOf(const std::string& mesh, const std::string& shader) {
    static const std::map<std::string, Kind> BY_SHADER{{"glass", Kind::Glass},       {"picture", Kind::Globe},
                                                       {"dissolve", Kind::Dissolve}, {"beam", Kind::Beam},
                                                       {"sparkle", Kind::Sparkles},  {"marker", Kind::Badge},
                                                       {"figure", Kind::Figure},     {"mask", Kind::Face}};
    const auto found = BY_SHADER.find(shader);
    if (found == BY_SHADER.end()) return std::nullopt;
    return found->second == Kind::Globe && mesh == "quad" ? Kind::Card : found->second;
}

template <class Values>
auto ValueOr(const Values& values, std::string_view name, typename Values::mapped_type fallback) {
    const auto found = values.find(name);
    return found != values.end() ? found->second : fallback;
}

}  // namespace

bool SceneMirror::Apply(const Scene::Changes& changes, double seconds) {
    bool concerned = false;
    for (const std::uint64_t id : changes.destroyedIds) {
        // Remove and Update run for every entry, since |= does not stop at the first true.
        // Drawables that share an erased motion still hold it through their own pointers.
        concerned |= Remove(id);
        motions_.erase(id);
        cameras_.erase(id);
    }
    for (const auto& object : changes.changed) {
        if (object) concerned |= Update(*object, seconds);
    }
    return concerned;
}

const Camera* SceneMirror::activeCamera() const {
    // The map is ordered by id, so walking it backwards meets the highest id first.
    for (auto entry = cameras_.rbegin(); entry != cameras_.rend(); ++entry) {
        if (entry->second && entry->second->activeAndEnabled()) return entry->second.get();
    }
    return nullptr;
}

bool SceneMirror::Update(SceneObject& object, double seconds) {
    const std::uint64_t id = object.id();
    if (Camera* camera = object.component<Camera>()) cameras_[id] = camera;
    const auto motion = motions_.find(id);
    // Only an animator whose motion some drawable has joined is followed here; JoinLook does the
    // first Follow.
    const Animator* animator = motion != motions_.end() ? object.component<Animator>() : nullptr;
    if (animator) motion->second->Follow(*animator, seconds);

    const auto* renderer = object.component<MeshRenderer>();
    // A renderer takes precedence even when it is off, in which case a text mesh on the same
    // object is not shown either.
    const auto* label = renderer ? nullptr : object.component<TextMesh>();
    if (!(renderer && renderer->activeAndEnabled()) && !(label && label->activeAndEnabled())) {
        // A followed animator counts as a change without a drawable of its own, because its motion
        // poses the drawables of the look.
        return Remove(id) || animator;
    }

    // The index given to a new object is the slot that the push_back fills, so the two lines
    // belong together.
    const auto [index, isNew] = indices_.try_emplace(id, drawables_.size());
    if (isNew) drawables_.push_back({.objectId = id});
    Drawable& drawable = drawables_[index->second];
    const Vec3 scale = object.worldScale();
    drawable.position = object.position();
    drawable.rotation = object.rotation();
    drawable.radius = std::abs(scale.y) / 2;
    drawable.mirrored = scale.x < 0;
    JoinLook(object, drawable, seconds);

    if (label) {
        drawable.kind = Kind::Label;
        // A new drawable has empty text and no picture, which is also what LabelPicture gives for
        // empty text.
        if (drawable.text != label->text()) drawable.picture = LabelPicture(drawable.text = label->text());
    } else if (!Describe(*renderer, drawable)) {
        // This also takes back an entry that was added just above, and the drawable reference must
        // not be used afterwards.
        Remove(id);
    }
    return true;
}

bool SceneMirror::Describe(const MeshRenderer& renderer, Drawable& drawable) {
    // The drawn world shows a person wherever a face is tracked, with a mask or without.
    static const Material NO_MASK{.shader = "mask"};
    if (renderer.materials().empty() && renderer.mesh() != "face") return false;
    const Material& material = renderer.materials().empty() ? NO_MASK : renderer.material();
    const std::optional<Kind> kind = KindOf(renderer.mesh(), material.shader);
    if (!kind) return false;

    drawable.kind = *kind;
    drawable.color = ValueOr(material.colors, "_Color", WHITE);
    // Falls back to the colour set on the line before, so the order matters.
    drawable.emission = ValueOr(material.colors, "_EmissionColor", drawable.color);
    if (kind == Kind::Dissolve) {
        drawable.dissolve = {ValueOr(material.floats, "_DissolveAmount", 0),
                             ValueOr(material.floats, "_DissolveDelay", 0),
                             ValueOr(material.floats, "_DissolveRampUp", 0)};
    } else if (kind == Kind::Figure) {
        const auto* animator = renderer.object().component<Animator>();
        drawable.walking = animator && animator->GetBool("IsWalking");
    }

    if (material.mainTexture) {
        if (drawable.texture != material.mainTexture) drawable.picture = PictureOf(material.mainTexture);
    } else if (kind == Kind::Badge) {
        drawable.picture = pictures_.Badge(material.picture, drawable.color);
    } else if (!material.picture.empty()) {
        drawable.picture = pictures_.BuiltIn(material.picture);
    } else {
        const bool needsOne = kind == Kind::Globe || kind == Kind::Card || kind == Kind::Dissolve;
        drawable.picture = needsOne ? pictures_.BuiltIn("placeholder") : nullptr;
    }
    // Stored even when null. Otherwise an object that went from a texture to a named picture and
    // back would compare equal and keep the named one.
    drawable.texture = material.mainTexture;
    return true;
}

void SceneMirror::JoinLook(const SceneObject& object, Drawable& drawable, double seconds) {
    const auto* look = object.FindInParents<VantleAnimations>();
    drawable.pivot = look ? look->object().position() : drawable.position;
    // The pivot is refreshed on every update, but a motion is joined only once.
    if (drawable.motion || !look || !look->animator) return;
    auto& motion = motions_[look->animator->object().id()];
    if (!motion) motion = std::make_shared<LookMotion>();
    motion->Follow(*look->animator, seconds);
    drawable.motion = motion;
}

bool SceneMirror::Remove(std::uint64_t objectId) {
    const auto entry = indices_.extract(objectId);
    if (!entry) return false;
    // The last drawable moves into the gap: of five, removing index 1 puts index 4 there. When the
    // last itself goes this is skipped, as it would bring back the index just extracted.
    if (entry.mapped() + 1 != drawables_.size()) {
        indices_[drawables_.back().objectId] = entry.mapped();
        drawables_[entry.mapped()] = std::move(drawables_.back());
    }
    drawables_.pop_back();
    return true;
}

}  // namespace Vantle::Desktop
