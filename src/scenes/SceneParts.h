#pragma once
// Small helpers the level builders share: named objects at a local pose, meshes, prefab trees.
#include <string>

#include "core/GameProgressionState.h"
#include "platform/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/PrefabData.h"

class Button3D;
class HealthBar;
class Collider;
class SceneAction;

namespace SceneParts {
// Palette of the station, the train and the props.
inline const Vec4 Ground{0.62f, 0.55f, 0.42f, 1.f};
inline const Vec4 Rust{0.55f, 0.33f, 0.22f, 1.f};
inline const Vec4 Olive{0.40f, 0.44f, 0.27f, 1.f};
inline const Vec4 Steel{0.48f, 0.50f, 0.54f, 1.f};
inline const Vec4 Concrete{0.70f, 0.68f, 0.63f, 1.f};
inline const Vec4 Teal{0.15f, 0.85f, 0.80f, 0.45f};
inline const Vec4 Yellow{1.f, 0.84f, 0.20f, 1.f};
inline const Vec4 Red{0.80f, 0.20f, 0.15f, 1.f};

GameObject* Object(Scene& scene, const std::string& name, GameObject* parent, Vec3 localPosition = Vec3(0.f));
MeshRenderer* Mesh(GameObject* go, MeshKind kind, Vec4 color, Vec3 size, Vec3 offset = Vec3(0.f));
// A solid box collider (walkable, blocking) of `size` on the named physics layer.
GameObject* Solid(GameObject* go, Vec3 size, const std::string& layer, Vec3 center = Vec3(0.f));
// Sets `target` active or not when `state` starts (or stops, with onEnd), from a GameStateEvent
// on a new object `name` under `parent`.
void OnPhase(Scene& scene, GameObject* parent, const std::string& name, GameProgressionState state, bool onEnd,
             GameObject* target, bool activate);
// A trigger box (zones); returns the collider.
Collider* Trigger(GameObject* go, Vec3 size, Vec3 center, const std::string& layer = "Zone");
// A 3D buy button (Button3D) with its can-buy and cannot-buy looks showing `label` (and, when given,
// `note` under it: the price), and the box a tap's camera ray must meet.
Button3D* BuyButton(Scene& scene, GameObject* parent, const std::string& name, Vec3 localPosition,
                    const std::string& label, const std::string& note = {});
// The face of a buy button with a note; "GATLING" in its font fits it with a margin.
inline constexpr Vec2 WeaponButtonFace{1.7f, 1.0f};
// `sound` plays (through a SoundEffect on `go`) each time `action` runs.
void SoundOn(GameObject* go, SceneAction& action, const char* sound);
// The camera shakes (a CameraShake on `go`) each time `action` runs, less the farther `go` is
// from it, not at all beyond `range`.
void ShakeOn(GameObject* go, SceneAction& action, float strength, float seconds, float range);
// A health bar at `localPosition` over `parent` that shows while health moves and hides
// `hideAfter` seconds after the last change; its HealthManager finds it below itself.
HealthBar* AutoHideHealthBar(Scene& scene, GameObject* parent, Vec3 localPosition, float hideAfter);
// Puts the object on a layer named in physics.json (left as it is when the name is unknown).
void SetLayer(GameObject* go, const std::string& layer);
// Instantiates the prefab's parts below `parent`; with `tint` every mesh takes that colour
// (holograms are the bought look in translucent teal).
void AddPrefabParts(Scene& scene, const PrefabData& prefab, GameObject* parent, const Vec4* tint = nullptr);
}  // namespace SceneParts
