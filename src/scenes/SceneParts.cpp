#include "scenes/SceneParts.h"

#include "combat/HealthBar.h"
#include "level/GameStateEvent.h"
#include "platform/SceneAction.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/HealthBarRenderer.h"
#include "platform/render/TextRenderer.h"
#include "props/Button3D.h"
#include "props/CameraShake.h"
#include "props/SoundEffect.h"
#include "util/View.h"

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

void OnPhase(Scene& scene, GameObject* parent, const std::string& name, GameProgressionState state, bool onEnd,
             GameObject* target, bool activate) {
    auto* e = Object(scene, name, parent)->AddComponent<GameStateEvent>();
    e->_state = state;
    (onEnd ? e->_onEnd : e->_onStart) = true;
    (onEnd ? e->_onEndState : e->_onStartState).AddSetActive(target, activate);
}

Collider* Trigger(GameObject* go, Vec3 size, Vec3 center, const std::string& layer) {
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    box->SetTrigger(true);
    SetLayer(go, layer);
    return box;
}

Button3D* BuyButton(Scene& scene, GameObject* parent, const std::string& name, Vec3 localPosition,
                    const std::string& label) {
    GameObject* button = Object(scene, name, parent, localPosition);
    auto look = [&](const char* lookName, Vec4 face, Vec4 ink) {
        GameObject* l = Object(scene, lookName, button);
        Mesh(l, MeshKind::Box, face, {1.3f, 0.6f, 0.12f})->material = MeshMaterial::Unlit;
        // The button's forward turns to the camera; text faces its local -z, so the label is
        // turned round to face the camera too, just in front of the face.
        GameObject* text = Object(scene, "Label", l, {0.f, 0.f, 0.07f});
        text->transform().SetLocalEulerAngles({0.f, 180.f, 0.f});
        auto* t = text->AddComponent<TextRenderer>();
        t->text = label;
        t->fontSize = label.size() > 4 ? 0.3f : 0.42f;
        t->color = ink;
        auto* view = l->AddComponent<View>();
        l->SetActive(false);
        return view;
    };
    View* canBuy = look("CanBuy", Yellow, Vec4(0.12f, 0.1f, 0.08f, 1.f));
    View* cannotBuy = look("CannotBuy", Steel, Vec4(0.3f, 0.3f, 0.32f, 1.f));
    // Shown for a moment when a tap cannot buy.
    GameObject* denied = Object(scene, "Denied", button, {0.f, 0.62f, 0.f});
    denied->transform().SetLocalEulerAngles({0.f, 180.f, 0.f});
    auto* deniedText = denied->AddComponent<TextRenderer>();
    deniedText->text = "NOT ENOUGH MONEY";
    deniedText->fontSize = 0.34f;
    deniedText->color = Vec4(1.f, 0.35f, 0.25f, 1.f);
    deniedText->outlineColor = {0.f, 0.f, 0.f, 0.9f};
    auto* deniedView = denied->AddComponent<View>();
    denied->SetActive(false);
    // The tap target: the camera ray meets this sphere.
    auto* target = button->AddComponent<SphereCollider>();
    target->SetRadius(0.7f);
    target->SetTrigger(true);
    SetLayer(button, "Ignore Raycast");
    auto* buy = button->AddComponent<Button3D>();
    buy->_canBeBoughtView = canBuy;
    buy->_cannotBeBoughtView = cannotBuy;
    buy->_deniedView = deniedView;
    buy->_deniedText = deniedText;
    return buy;
}

void SoundOn(GameObject* go, SceneAction& action, const char* sound) {
    auto* effect = go->AddComponent<SoundEffect>();
    effect->_sound = sound;
    action.AddCall(effect, "Play");
}

void ShakeOn(GameObject* go, SceneAction& action, float strength, float seconds, float range) {
    auto* shake = go->AddComponent<CameraShake>();
    shake->_strength = strength;
    shake->_seconds = seconds;
    shake->_range = range;
    action.AddCall(shake, "Play");
}

HealthBar* AutoHideHealthBar(Scene& scene, GameObject* parent, Vec3 localPosition, float hideAfter) {
    GameObject* bar = Object(scene, "HealthBar", parent, localPosition);
    // The view wakes before the bar, so the bar's first hide takes.
    auto* view = bar->AddComponent<View>();
    auto* look = bar->AddComponent<HealthBarRenderer>();
    look->offset = Vec3(0.f);  // localPosition places it
    auto* healthBar = bar->AddComponent<HealthBar>();
    healthBar->_fill = look;
    healthBar->_view = view;
    healthBar->_max = look->size.x;
    healthBar->_disable = true;
    healthBar->_disableAfter = hideAfter;
    return healthBar;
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
