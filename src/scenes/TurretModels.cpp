/*
 * Assembles the mesh of a train turret below the head it is given and returns the parts that
 * TurretBuilder aims and fires from. Build picks one of three assemblers by weapon kind, and long
 * parts come from Tube. The muzzle has to be set in the result, because TurretBuilder puts the
 * shooting module on it; a null barrel is accepted.
 */
#include "scenes/TurretModels.h"

#include "scenes/SceneParts.h"

using namespace SceneParts;

namespace {
const Vec4 Gunmetal{0.28f, 0.30f, 0.32f, 1.f};
const Vec4 Brass{0.78f, 0.62f, 0.28f, 1.f};
const Vec4 Coil{0.35f, 0.95f, 1.f, 1.f};

// A cylinder lying along the local z axis.
GameObject* Tube(Scene& scene, GameObject* parent, const char* name, Vec3 at, float radius, float length, Vec4 color) {
    GameObject* tube = Object(scene, name, parent, at);
    // The quarter turn lays the cylinder's height along z. `at` is its middle, so a 1.4 long tube
    // at z 0.7 runs from 0 to 1.4.
    tube->transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
    Mesh(tube, MeshKind::Cylinder, color, {radius * 2.f, length, radius * 2.f});
    return tube;
}

TurretModel Gatling(Scene& scene, GameObject* head) {
    Mesh(head, MeshKind::Box, Olive, {0.9f, 0.55f, 0.9f}, {0.f, 0.75f, 0.f});
    Mesh(head, MeshKind::Box, Rust, {0.95f, 0.12f, 0.4f}, {0.f, 1.08f, -0.15f});
    GameObject* barrel = Object(scene, "Barrel", head, {0.f, 0.8f, 0.4f});
    // Six barrels round a spindle.
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(60.f * static_cast<float>(i));
        Tube(scene, barrel, "Tube", {0.13f * std::cos(a), 0.13f * std::sin(a), 0.7f}, 0.045f, 1.4f, Gunmetal);
    }
    Tube(scene, barrel, "Spindle", {0.f, 0.f, 0.35f}, 0.1f, 0.5f, Steel);
    // The tubes end at z 1.4, so the muzzle sits 0.05 in front of them and pitches with the
    // barrel.
    TurretModel m{barrel, Object(scene, "Muzzle", barrel, {0.f, 0.f, 1.45f})};
    return m;
}

TurretModel Mortar(Scene& scene, GameObject* head) {
    Mesh(head, MeshKind::Cylinder, Rust, {1.2f, 0.4f, 1.2f}, {0.f, 0.6f, 0.f});
    GameObject* tilt = Object(scene, "Tilt", head, {0.f, 0.95f, 0.f});
    tilt->transform().SetLocalEulerAngles({-50.f, 0.f, 0.f});
    Tube(scene, tilt, "Tube", {0.f, 0.f, 0.45f}, 0.24f, 1.1f, Gunmetal);
    Tube(scene, tilt, "Ring", {0.f, 0.f, 0.95f}, 0.29f, 0.12f, Brass);
    // With no barrel to pitch, the tube keeps its fixed 50 degree tilt.
    TurretModel m{nullptr, Object(scene, "Muzzle", tilt, {0.f, 0.f, 1.05f})};
    return m;
}

TurretModel Tesla(Scene& scene, GameObject* head) {
    // Squat, so the coil stays low in the gunner's view and the field behind it reads.
    Mesh(head, MeshKind::Cylinder, Steel, {0.8f, 0.3f, 0.8f}, {0.f, 0.5f, 0.f});
    Mesh(head, MeshKind::Cylinder, Brass, {0.2f, 0.6f, 0.2f}, {0.f, 0.9f, 0.f});
    for (int i = 0; i < 3; ++i)
        Mesh(head, MeshKind::Cylinder, Coil, {0.6f - 0.12f * i, 0.05f, 0.6f - 0.12f * i}, {0.f, 0.72f + 0.14f * i, 0.f})
            ->material = MeshMaterial::Unlit;
    Mesh(head, MeshKind::Sphere, Coil, {0.32f, 0.32f, 0.32f}, {0.f, 1.25f, 0.f})->material = MeshMaterial::Unlit;
    GameObject* muzzle = Object(scene, "Muzzle", head, {0.f, 1.25f, 0.f});
    // One meshless object at the centre of the glowing ball serves as both, so pitching it moves
    // nothing visible.
    TurretModel m{muzzle, muzzle};
    return m;
}
}  // namespace

namespace TurretModels {
TurretModel Build(Scene& scene, GameObject* head, TrainWeaponID kind) {
    switch (kind) {
        case TrainWeaponID::Mortar: return Mortar(scene, head);
        case TrainWeaponID::Tesla: return Tesla(scene, head);
        default: return Gatling(scene, head);
    }
}
}  // namespace TurretModels
