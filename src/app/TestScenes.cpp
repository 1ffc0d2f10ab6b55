/*
 * Builds scenes in code from small helpers that create an object, place it and attach its
 * components, and keeps the table that maps scene names to build functions. The helpers return the
 * renderer, object or rect they made, so a builder can adjust it afterwards. Find hands out a
 * definition whose build function then fills an empty scene. The render test is laid out by hand
 * around the points in TestScenes::RenderTest, while the crowd is computed from each zombie's
 * index, so neither draws on random numbers here.
 */
#include "app/TestScenes.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/animation/MeshAnimationPlayer.h"
#include "platform/camera/Camera.h"
#include "platform/render/HealthBarRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HordeScene.h"
#include "scenes/SceneryBuilder.h"

namespace {
// The palette: warm train and station, dusty ground, teal holograms and zones, yellow prices.
const Vec4 Rust{0.66f, 0.33f, 0.2f, 1.f};
const Vec4 Olive{0.44f, 0.47f, 0.26f, 1.f};
const Vec4 Steel{0.52f, 0.55f, 0.58f, 1.f};
const Vec4 DarkSteel{0.26f, 0.27f, 0.29f, 1.f};
const Vec4 Dust{0.78f, 0.68f, 0.52f, 1.f};
const Vec4 Concrete{0.66f, 0.63f, 0.58f, 1.f};
const Vec4 Wood{0.42f, 0.3f, 0.2f, 1.f};
const Vec4 Teal{0.15f, 0.9f, 0.85f, 1.f};
const Vec4 PriceYellow{1.f, 0.85f, 0.15f, 1.f};

// Position and scale are local to parent; without a parent they are world values. The returned
// renderer is how callers change the material or switch off shadows.
MeshRenderer* Mesh(Scene& s, const std::string& name, MeshKind kind, Vec3 position, Vec3 scale, Vec4 color,
                   Transform* parent = nullptr) {
    GameObject* go = s.CreateObject(name, parent);
    go->transform().SetLocalPosition(position);
    go->transform().SetLocalScale(scale);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = kind;
    r->color = color;
    return r;
}

void AddMainCamera(Scene& s, Vec3 position, Vec3 target) {
    GameObject* cam = s.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition(position);
    // Aiming depends on where the camera stands, so the position is set first.
    cam->transform().LookAt(target);
    cam->AddComponent<Camera>()->fieldOfView = 50.f;
}

void Sun(Scene& s) {
    GameObject* sun = s.CreateObject("Sun");
    // The forward axis points steeply down, leaning toward -x and +z.
    sun->transform().SetRotation(Math::LookRotation(glm::normalize(Vec3(-0.5f, -1.f, 0.6f))));
    sun->AddComponent<Light>();
}

void Ground(Scene& s, float size) {
    Mesh(s, "Ground", MeshKind::Plane, {0, 0, 0}, {size, 1, size}, Dust)->castShadows = false;
}

// Two rails with sleepers along z from z0 to z1 at x = 0.
void Track(Scene& s, float z0, float z1) {
    GameObject* track = s.CreateObject("Track");
    // Boxes are placed by their centre, so a rail from -20 to 60 is 80 long and centred at z = 20.
    const float length = z1 - z0;
    for (float x : {-0.72f, 0.72f})
        Mesh(s, "Rail", MeshKind::Box, {x, 0.12f, (z0 + z1) / 2}, {0.1f, 0.12f, length}, DarkSteel, &track->transform());
    // The end is exclusive: from -20 to 60 in steps of 1.1 gives 73 sleepers, the last at about
    // 59.2.
    for (float z = z0; z < z1; z += 1.1f)
        Mesh(s, "Sleeper", MeshKind::Box, {0, 0.04f, z}, {2.2f, 0.08f, 0.35f}, Wood, &track->transform())->castShadows = false;
}

// One carriage on the track: frame, body, roof, wheels.
void Wagon(Scene& s, const std::string& name, float z, Vec4 body) {
    GameObject* w = s.CreateObject(name);
    // Only the root carries z; the parts below are placed relative to it, so moving the root moves
    // the whole carriage.
    w->transform().SetPosition({0, 0, z});
    Transform* t = &w->transform();
    Mesh(s, "Frame", MeshKind::Box, {0, 0.75f, 0}, {2.6f, 0.3f, 7.6f}, DarkSteel, t);
    Mesh(s, "Body", MeshKind::Box, {0, 1.55f, 0}, {2.4f, 1.3f, 7.f}, body, t);
    Mesh(s, "Roof", MeshKind::Box, {0, 2.3f, 0}, {2.55f, 0.2f, 7.2f}, Steel, t);
    for (float x : {-0.85f, 0.85f})
        for (float wz : {-2.6f, -1.6f, 1.6f, 2.6f}) {
            auto* wheel = Mesh(s, "Wheel", MeshKind::Cylinder, {x, 0.45f, wz}, {0.7f, 0.2f, 0.7f}, DarkSteel, t);
            // A cylinder stands along its y axis. The quarter turn about z lays that axis across
            // the track, so 0.2 becomes the wheel's width and 0.7 its diameter.
            wheel->transform().SetLocalEulerAngles({0, 0, 90});
        }
}

// Starts its body's clip at a given phase once the body has loaded, so a crowd does not move in step.
class PoseAtStart : public Component {
public:
    std::string clip;
    float phase = 0.f;
    // Body fills in clip and phase after AddComponent has returned, so they are read here and not
    // at construction. Without a MeshAnimationPlayer on the object nothing is played.
    void Start() override {
        if (auto* player = GetComponent<MeshAnimationPlayer>()) player->Play(clip, phase);
    }
};

// The body name serves both as the object's name and as the key the animation player gets. Yaw is
// in degrees, and the default white tint leaves the colours unchanged.
GameObject* Body(Scene& s, const std::string& body, Vec3 position, float yaw, const std::string& clip, float phase,
                 Vec4 tint = Vec4(1.f)) {
    GameObject* z = s.CreateObject(body);
    z->transform().SetPosition(position);
    z->transform().SetEulerAngles({0, yaw, 0});
    auto* player = z->AddComponent<MeshAnimationPlayer>();
    player->body = body;
    auto* pose = z->AddComponent<PoseAtStart>();
    pose->clip = clip;
    pose->phase = phase;
    auto* r = z->AddComponent<MeshRenderer>();
    r->mesh = MeshKind::Body;
    r->color = tint;
    return z;
}

// One anchor sets both anchors and the pivot, so position is the offset between matching points of
// parent and rect, and size is the full size. The money counter with anchor {0, 1} and position
// {40, -40} has its top left corner 40 in from the left and 40 below the top of the canvas.
RectTransform* UiRect(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* go = s.CreateObject(name, parent ? &parent->transform() : nullptr);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

Text* UiLabel(Scene& s, GameObject* parent, const std::string& text, float size, Vec4 color) {
    RectTransform* rt = UiRect(s, "Label", parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Anchors at opposite corners with a zero sizeDelta stretch the label over its whole parent,
    // so the text is aligned within the parent's area.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->bold = true;
    return label;
}

// A portrait canvas (reference 1080 x 1920) with the money counter and two buttons.
void TestUi(Scene& s) {
    GameObject* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->referenceResolution = {1080, 1920};
    RectTransform* money = UiRect(s, "Money", canvas, {0, 1}, {40, -40}, {360, 110});
    money->gameObject()->AddComponent<Image>()->color = {0.1f, 0.09f, 0.08f, 0.7f};
    UiLabel(s, money->gameObject(), "$ 1,250", 64, PriceYellow)->alignment = TextAnchor::MiddleCenter;
    const struct {
        const char* name;
        Vec2 position;
        Vec4 color;
        bool interactable;
    } buttons[] = {{"START", {-250, 90}, {0.93f, 0.5f, 0.14f, 1.f}, true}, {"UPGRADE", {250, 90}, {0.15f, 0.7f, 0.68f, 1.f}, false}};
    for (const auto& b : buttons) {
        // Anchored at the bottom centre, 90 above the edge. With a width of 440 the buttons span
        // -470 to -30 and 30 to 470, which fits the 1080 wide reference and leaves a gap of 60.
        RectTransform* rt = UiRect(s, b.name, canvas, {0.5f, 0}, b.position, {440, 150});
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->color = b.color;
        auto* button = rt->gameObject()->AddComponent<Button>();
        button->targetGraphic = image;
        button->interactable = b.interactable;
        UiLabel(s, rt->gameObject(), b.name, 60, {1, 1, 1, 1});
    }
}

// Positions here are tied to the constants in TestScenes::RenderTest. The rust box, for one, is
// centred at 1.35 and 1.5 high, so its top is at 2.1, the height of WagonTop; moving one means
// moving the other.
void BuildRenderTest(Scene& s) {
    using namespace TestScenes::RenderTest;
    RenderSettings& rs = s.Module<RenderSettings>();
    rs.fogStart = 18.f;
    rs.fogEnd = 70.f;
    AddMainCamera(s, CameraPosition, CameraTarget);
    Sun(s);
    Ground(s, 200.f);
    Track(s, -20.f, 60.f);
    Mesh(s, "Station", MeshKind::Box, {6.5f, 0.7f, 6.f}, {5.f, 1.4f, 30.f}, Concrete);

    // Every mesh kind.
    auto* wagon = Mesh(s, "Wagon", MeshKind::Box, {-2.4f, 1.35f, 5.5f}, {2.2f, 1.5f, 5.f}, Rust);
    (void)wagon;
    Mesh(s, "Ball", MeshKind::Sphere, {-2.4f, 0.6f, 0.5f}, {1.2f, 1.2f, 1.2f}, Steel);
    Mesh(s, "Capsule", MeshKind::Capsule, {-2.3f, 1.2f, 10.8f}, {0.8f, 0.6f, 0.8f}, Olive);
    auto* barrel = Mesh(s, "Barrel", MeshKind::Cylinder, {2.9f, 0.6f, 2.4f}, {1.f, 1.2f, 1.f}, {0.75f, 0.55f, 0.2f, 1.f});
    (void)barrel;
    // The health bar and the far end of the bolt repeat this zombie's x and z, and the bolt's near
    // end repeats the player's. Move them together.
    Body(s, "zombie", {0.9f, 0.f, 3.f}, 200.f, "Attack", 0.3f);
    Body(s, "player", {-0.9f, 0.f, 1.5f}, 20.f, "Melee_Idle", 0.f);
    Body(s, "tank", {1.5f, 0.f, 8.f}, 160.f, "Idle", 0.f);

    // A hologram of a carriage not yet bought, half transparent.
    auto* holo = Mesh(s, "Hologram", MeshKind::Box, HologramCenter, {2.2f, 2.f, 5.f}, {1, 1, 1, 0.5f});
    holo->material = MeshMaterial::Hologram;
    MaterialPropertyBlock block;
    block.SetColor("_Color", Vec4(1, 1, 1, 0.55f));
    holo->SetPropertyBlock(block);

    // A purchase zone: a teal ring on the ground with its icon and price.
    auto* zone = Mesh(s, "Zone", MeshKind::Cylinder, ZoneCenter, {3.f, 0.04f, 3.f}, Teal);
    zone->material = MeshMaterial::Unlit;
    zone->castShadows = false;
    GameObject* price = s.CreateObject("Price");
    // The zone disc is 0.04 high and centred at 0.02, so its top is at 0.04. The price lies at
    // 0.06, just clear of it, or the disc would cover the text.
    price->transform().SetPosition(PriceLabel);
    price->transform().SetEulerAngles({90, 0, 0});
    auto* text = price->AddComponent<TextRenderer>();
    text->text = "$150";
    text->fontSize = 0.75f;
    text->color = PriceYellow;
    text->outlineColor = {0.1f, 0.08f, 0.05f, 0.9f};
    GameObject* icon = s.CreateObject("Icon");
    icon->transform().SetPosition(ZoneCenter + Vec3(0.f, 1.3f, 0.f));
    auto* sprite = icon->AddComponent<SpriteRenderer>();
    sprite->sprite = "icon_wagon";
    sprite->billboard = true;
    sprite->size = {0.9f, 0.9f};

    // A health bar over the zombie and an electric bolt to it.
    GameObject* bar = s.CreateObject("HealthBar");
    bar->transform().SetPosition({0.9f, 0.f, 3.f});
    bar->AddComponent<HealthBarRenderer>()->fill = 0.6f;
    GameObject* bolt = s.CreateObject("Bolt");
    auto* line = bolt->AddComponent<LineRenderer>();
    line->positions = {{-0.9f, 1.4f, 1.5f}, {-0.5f, 1.7f, 2.0f}, {-0.1f, 1.3f, 2.3f}, {0.4f, 1.6f, 2.7f}, {0.9f, 1.3f, 3.f}};
    line->width = 0.08f;

    TestUi(s);
}
}  // namespace

namespace TestScenes {
// The zombies only play their run clip in place; no spawner or state machine is set up here,
// unlike in the horde scenes. A count of zero or less gives the train and scenery without a crowd.
void BuildZombieScene(Scene& s, int zombies) {
    RenderSettings& rs = s.Module<RenderSettings>();
    rs.fogStart = 60.f;
    rs.fogEnd = 220.f;
    AddMainCamera(s, {0.f, 30.f, -76.f}, {0.f, 0.f, -24.f});
    Sun(s);
    Ground(s, 300.f);
    Track(s, -60.f, 60.f);
    // The route's scenery, so the crowd's frame time includes it.
    SceneryLayout scenery;
    scenery.seed = 7;
    scenery.fromZ = -200.f;
    scenery.toZ = 200.f;
    // Reads the fog end set above, so that assignment has to come first. Scenery reaches 230, 10
    // past the point where fog is complete.
    scenery.viewAhead = rs.fogEnd + 10.f;
    SceneryBuilder::Build(s, scenery);
    // Carriages are 9 apart and their frames 7.6 long, leaving gaps of 1.4. The rear frame ends at
    // z = -7.8, ahead of the first zombie row at about -10.
    Wagon(s, "Wagon_1", 14.f, Rust);
    Wagon(s, "Wagon_2", 5.f, Olive);
    Wagon(s, "Wagon_3", -4.f, Rust);
    const Vec4 tints[] = {{1.f, 1.f, 1.f, 1.f}, {0.9f, 0.95f, 1.f, 1.f}, {1.f, 0.9f, 0.85f, 1.f},
                          {0.85f, 0.9f, 0.8f, 1.f}, {1.f, 1.f, 0.9f, 1.f}};
    // A deterministic crowd chasing the train: a jittered grid behind the rear carriage, 25 across.
    for (int i = 0; i < zombies; ++i) {
        // Zombie 30 lands in column 5 of row 1; rows fill from the train backwards.
        const int col = i % 25, row = i / 25;
        // Gives -0.5 to 0.49 from the index alone. As 73 and 100 share no factor, values repeat
        // only after 100 zombies. Scaled by 0.6 below, the shift stays within 0.3, so neighbours 1
        // apart cannot swap places. Zombie 30 gets jx 0.4 and jz -0.2, and stands at x -6.76, z
        // -11.22.
        const float jx = static_cast<float>((i * 73) % 100) / 100.f - 0.5f;
        const float jz = static_cast<float>((i * 41) % 100) / 100.f - 0.5f;
        const Vec3 p{-12.f + col * 1.f + jx * 0.6f, 0.f, -10.f - row * 1.1f + jz * 0.6f};
        GameObject* z = Body(s, "zombie", p, 0.f, "Run", static_cast<float>((i * 53) % 100) / 100.f, tints[i % 5]);
        auto* bar = z->AddComponent<HealthBarRenderer>();
        // Every fourth zombie is wounded, with a fill from 0.2 to just under 0.8; zombie 4 gets
        // 0.2 + 0.6 * 0.48 = 0.488. The rest are full, and their bars are hidden by the flag
        // below.
        bar->fill = i % 4 == 0 ? 0.2f + 0.6f * static_cast<float>((i * 37) % 100) / 100.f : 1.f;
        bar->hideWhenFull = true;
    }
}

const SceneDefinition* Find(const std::string& name) {
    // Static, so the returned pointer stays valid after the call. The table is built on the first
    // call and does not change afterwards.
    static const std::vector<SceneDefinition> scenes = {
        {"render-test", BuildRenderTest},
        // The horde under the real game logic: spawner, state machines, the fight on the deck.
        {"zombies-10", [](Scene& s) { HordeScene::Build(s, 10); }},
        {"zombies-1000", [](Scene& s) { HordeScene::Build(s, 1000); }},
    };
    for (const auto& s : scenes)
        if (s.name == name) return &s;
    return nullptr;
}

// Kept by hand alongside the table in Find: a scene added there has to be added here too, or the
// list StartScene prints for an unknown name will lack it.
std::vector<std::string> Names() { return {"render-test", "zombies-10", "zombies-1000"}; }
}  // namespace TestScenes
