#include "scenes/SceneParts.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"

namespace SceneParts {
GameObject* Object(Scene& scene, const std::string& name, GameObject* parent, Vec3 localPosition) {
    GameObject* go = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
    go->transform().SetLocalPosition(localPosition);
    return go;
}

MeshRenderer* Mesh(GameObject* go, MeshKind kind, Vec4 color, Vec3 size, Vec3 offset) {
    auto* m = go->AddComponent<MeshRenderer>();
    m->mesh = kind;
    m->color = color;
    m->size = size;
    m->offset = offset;
    m->castShadows = color.w >= 1.f;
    return m;
}

GameObject* Solid(GameObject* go, Vec3 size, const std::string& layer, Vec3 center) {
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    SetLayer(go, layer);
    return go;
}

Collider* Trigger(GameObject* go, Vec3 size, Vec3 center, const std::string& layer) {
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    box->SetTrigger(true);
    SetLayer(go, layer);
    return box;
}

void SetLayer(GameObject* go, const std::string& layer) {
    const int index = LayerMask::NameToLayer(layer);
    if (index >= 0) go->SetLayer(index);
}

namespace {
void AddPart(Scene& scene, const PrefabPart& part, GameObject* parent, const Vec4* tint) {
    GameObject* go = Object(scene, part.name, parent, part.position);
    go->transform().SetLocalEulerAngles(part.rotation);
    if (part.hasMesh) Mesh(go, part.mesh, tint ? *tint : part.color, part.size);
    // Holograms are looks only: they get no colliders.
    if (part.collider && !tint) Solid(go, part.size, part.layer);
    for (const PrefabPart& child : part.children) AddPart(scene, child, go, tint);
    if (!part.active) go->SetActive(false);
}
}  // namespace

void AddPrefabParts(Scene& scene, const PrefabData& prefab, GameObject* parent, const Vec4* tint) {
    for (const PrefabPart& part : prefab.parts) AddPart(scene, part, parent, tint);
}
}  // namespace SceneParts
