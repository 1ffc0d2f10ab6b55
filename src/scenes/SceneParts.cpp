#include "scenes/SceneParts.h"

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

namespace {
void AddPart(Scene& scene, const PrefabPart& part, GameObject* parent, const Vec4* tint) {
    GameObject* go = Object(scene, part.name, parent, part.position);
    go->transform().SetLocalEulerAngles(part.rotation);
    if (part.hasMesh) Mesh(go, part.mesh, tint ? *tint : part.color, part.size);
    for (const PrefabPart& child : part.children) AddPart(scene, child, go, tint);
    if (!part.active) go->SetActive(false);
}
}  // namespace

void AddPrefabParts(Scene& scene, const PrefabData& prefab, GameObject* parent, const Vec4* tint) {
    for (const PrefabPart& part : prefab.parts) AddPart(scene, part, parent, tint);
}
}  // namespace SceneParts
