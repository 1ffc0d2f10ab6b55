/*
 * Assembles scene objects from small steps: Object makes a named child, and the other helpers hang
 * meshes, colliders, events, text or effects on it. The larger ones, BuyButton, AutoHideHealthBar
 * and AddPrefabParts, are built from the small ones and wire the pieces together by plain
 * pointers. No state is kept here between calls; what is made lives in the scene.
 */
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
// A null parent makes a root object, and localPosition is then its place in the world.
GameObject* Object(Scene& scene, const std::string& name, GameObject* parent, Vec3 localPosition) {
    GameObject* go = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
    go->transform().SetLocalPosition(localPosition);
    return go;
}

// Adds a new renderer on each call, so one object can carry several meshes set apart by their
// offsets. Shadows follow the alpha: Steel (1.0) casts one, Teal (0.45) does not. Callers that
// want another material or no shadow change the returned renderer.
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

// The event sits on an object of its own rather than on the target, so switching the target off
// leaves the event alone unless it was placed below the target. Only the chosen side, start or
// end, gets its flag and its action.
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
                    const std::string& label, const std::string& note) {
    GameObject* button = Object(scene, name, parent, localPosition);
    // With a note (a price) the face holds two lines: the label over the note.
    const Vec2 face = note.empty() ? Vec2(1.3f, 0.6f) : WeaponButtonFace;
    const float labelY = note.empty() ? 0.f : 0.2f;
    TextRenderer* cannotBuyNote = nullptr;
    // Builds one complete look under the button and returns its view with its note text, null when
    // there is no note. It runs twice, for CanBuy and CannotBuy, and both looks start hidden.
    auto look = [&](const char* lookName, Vec4 faceColor, Vec4 ink, Vec4 noteInk) {
        GameObject* l = Object(scene, lookName, button);
        Mesh(l, MeshKind::Box, faceColor, {face.x, face.y, 0.12f})->material = MeshMaterial::Unlit;
        // The button's forward turns to the camera; text faces its local -z, so the labels are
        // turned round to face the camera too, just in front of the face.
        auto line = [&](const char* lineName, const std::string& text, float y, float size, Vec4 color) {
            // The face is 0.12 deep, so its front lies at z 0.06; text at 0.07 clears it by 0.01
            // and is not buried in the box.
            GameObject* go = Object(scene, lineName, l, {0.f, y, 0.07f});
            go->transform().SetLocalEulerAngles({0.f, 180.f, 0.f});
            auto* t = go->AddComponent<TextRenderer>();
            t->text = text;
            t->fontSize = size;
            t->color = color;
            return t;
        };
        // Longer labels get a smaller font to stay on the face: "BUY" (3) is drawn at 0.42,
        // "GATLING" (7) at 0.3.
        line("Label", label, labelY, label.size() > 4 ? 0.3f : 0.42f, ink);
        TextRenderer* n = note.empty() ? nullptr : line("Note", note, -0.24f, 0.36f, noteInk);
        auto* view = l->AddComponent<View>();
        l->SetActive(false);
        return std::pair{view, n};
    };
    const Vec4 dark(0.12f, 0.1f, 0.08f, 1.f), grey(0.3f, 0.3f, 0.32f, 1.f);
    View* canBuy = look("CanBuy", Yellow, dark, dark).first;
    // A price the money does not cover reads red on the grey face.
    auto [cannotBuy, greyNote] = look("CannotBuy", Steel, grey, Vec4(0.75f, 0.12f, 0.08f, 1.f));
    cannotBuyNote = greyNote;
    // Shown for a moment when a tap cannot buy.
    GameObject* denied = Object(scene, "Denied", button, {0.f, face.y * 0.5f + 0.32f, 0.f});
    denied->transform().SetLocalEulerAngles({0.f, 180.f, 0.f});
    auto* deniedText = denied->AddComponent<TextRenderer>();
    deniedText->text = "NOT ENOUGH MONEY";
    deniedText->fontSize = 0.34f;
    deniedText->color = Vec4(1.f, 0.35f, 0.25f, 1.f);
    deniedText->outlineColor = {0.f, 0.f, 0.f, 0.9f};
    auto* deniedView = denied->AddComponent<View>();
    denied->SetActive(false);
    // The tap target is the face (the button turns it to the camera) with a margin, and room above it,
    // where the tutorial's hand points so as not to hide the text.
    auto* target = button->AddComponent<BoxCollider>();
    // With a note the face is 1.7 by 1.0, so the box is 1.87 by 1.8 and, centred at y 0.3, spans
    // -0.6 to 1.2: 0.1 below the face and 0.7 above it.
    target->SetSize({face.x * 1.1f, face.y * 1.2f + 0.6f, 0.3f});
    target->SetCenter({0.f, 0.3f, 0.f});
    target->SetTrigger(true);
    SetLayer(button, "Ignore Raycast");
    auto* buy = button->AddComponent<Button3D>();
    buy->_canBeBoughtView = canBuy;
    buy->_cannotBeBoughtView = cannotBuy;
    buy->_deniedView = deniedView;
    buy->_deniedText = deniedText;
    // Null for a button built without a note.
    buy->_cannotBuyNote = cannotBuyNote;
    buy->_faceSize = face;
    return buy;
}

void SoundOn(GameObject* go, SceneAction& action, const char* sound) {
    auto* effect = go->AddComponent<SoundEffect>();
    effect->_sound = sound;
    // The method is named by text, so renaming SoundEffect's Play means changing this string as
    // well; the same goes for ShakeOn.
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
    // The full width is read from the renderer's own size, so the two cannot disagree when the bar
    // is first built.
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
// Builds one part and then its children below it, depth first. The size goes to the mesh and the
// collider, not to the transform, so children do not inherit it as a scale. A part without a mesh
// still makes an object, which can serve as a pivot for its children.
void AddPart(Scene& scene, const PrefabPart& part, GameObject* parent, const Vec4* tint) {
    GameObject* go = Object(scene, part.name, parent, part.position);
    go->transform().SetLocalEulerAngles(part.rotation);
    if (part.hasMesh) Mesh(go, part.mesh, tint ? *tint : part.color, part.size);
    // Holograms are looks only: they get no colliders.
    if (part.collider && !tint) Solid(go, part.size, part.layer);
    for (const PrefabPart& child : part.children) AddPart(scene, child, go, tint);
    // Switched off only after the whole subtree is in place.
    if (!part.active) go->SetActive(false);
}
}  // namespace

void AddPrefabParts(Scene& scene, const PrefabData& prefab, GameObject* parent, const Vec4* tint) {
    for (const PrefabPart& part : prefab.parts) AddPart(scene, part, parent, tint);
}
}  // namespace SceneParts
