/*
 * Checks how a FrameBuilder turns a scene and a camera into a FrameData: mesh instances in opaque
 * and transparent batches, posed vertices in body batches, and quads for particles, text, sprites,
 * lines, health bars and ground shadows. Most tests place renderers through Fixture, set their
 * fields and then call its Build, which loads the world before it fills the frame. The checks read
 * the frame's arrays, following a batch's first index and count into the instances, vertices or
 * quads it covers.
 */
#include "app/render/FrameBuilder.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "app/TestScenes.h"
#include "app/render/BakedBodyMesh.h"
#include "platform/animation/MeshAnimationPlayer.h"
#include "platform/particles/ParticleSystem.h"
#include "app/render/ISpriteSource.h"
#include "app/render/SceneCamera.h"
#include "platform/render/HealthBarRenderer.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "support/TestWorld.h"

namespace {
// Stands in for the sprite source: it gives "coin" a texture number of its own and records the
// names asked for, so a test can check both which texture a quad batch got and how often the
// builder asked.
class FakeSprites : public ISpriteSource {
public:
    int SpriteTexture(const std::string& name) override {
        requests.push_back(name);
        return name == "coin" ? 10 : 11;
    }
    std::vector<std::string> requests;
};

// One world, one frame and one camera per test. The camera sits 10 above and 10 behind the origin
// and looks at it, about 14 units away, so objects placed near the origin with a small z are in
// view and a larger z is farther off.
struct Fixture {
    TestWorld world;
    FrameData frame;
    const CameraView camera = CameraView::LookAt({0, 10, -10}, {0, 0, 0}, 50.f, 540, 960);

    // The returned renderer belongs to its object in the scene. Callers change its fields or add
    // components to its object before Build, so that loading and building see the final values.
    MeshRenderer* Mesh(Vec3 position, MeshKind kind = MeshKind::Box, Vec4 color = Vec4(1)) {
        auto* go = world.scene().CreateObject("Mesh");
        go->transform().SetPosition(position);
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = kind;
        r->color = color;
        return r;
    }
    // Loads the world first, then builds into the shared frame with a zero time argument. Tests
    // that need another camera, other builder settings or a second build without a second Load
    // call FrameBuilder themselves. Font and sprites stay null unless the test draws text or
    // sprites.
    void Build(const ImFont* font = nullptr, ISpriteSource* sprites = nullptr) {
        world.Load();
        FrameBuilder(font, sprites).Build(world.scene(), camera, 0.f, frame);
    }
};

// Adds up the instances that the batches cover, for comparison with the length of the frame's
// instance array.
int Instances(const std::vector<MeshBatch>& batches) {
    int n = 0;
    for (const MeshBatch& b : batches) n += b.count;
    return n;
}
}  // namespace

// Builds the same kind of scene with 10 and with 1000 zombies. The number of instance batches must
// be equal for both, because draws are grouped by what they share and not issued per object.
TEST(FrameBuilder, BatchCountDoesNotGrowWithTheCrowd) {
    int batches[2] = {}, bodies[2] = {};
    const int crowds[2] = {10, 1000};
    for (int i = 0; i < 2; ++i) {
        TestWorld w;
        TestScenes::BuildZombieScene(w.scene(), crowds[i]);
        w.Load();
        FrameData frame;
        // The view comes from the scene's own camera here, not from Fixture, because the scene
        // builder sets up the whole scene.
        FrameBuilder(nullptr, nullptr).Build(w.scene(), SceneCamera::ViewOf(&w.scene(), 540, 960), 0.f, frame);
        batches[i] = static_cast<int>(frame.opaque.size() + frame.transparent.size());
        bodies[i] = frame.bodies;
        // The batch counts must add up to the array's length: a larger sum would mean instances
        // drawn twice, a smaller one instances left out of every batch.
        EXPECT_EQ(Instances(frame.opaque) + Instances(frame.transparent), static_cast<int>(frame.instances.size()));
    }
    EXPECT_EQ(bodies[0], 10);
    // Bodies out of view are skipped, so the large crowd is checked against a lower bound and not
    // against exactly 1000.
    EXPECT_GT(bodies[1], 900) << "nearly the whole crowd is in view";
    EXPECT_EQ(batches[0], batches[1]);
}

// Six meshes give four batches: two lit boxes with shadows, one lit box without, one unlit box,
// and two spheres. A difference in mesh, material or shadow flag is enough to split a batch;
// position is not.
TEST(FrameBuilder, OneOpaqueBatchPerMeshMaterialAndShadowFlag) {
    Fixture f;
    f.Mesh({0, 0, 1});
    f.Mesh({0, 0, 2});
    f.Mesh({0, 0, 3})->castShadows = false;
    f.Mesh({0, 0, 4})->material = MeshMaterial::Unlit;
    f.Mesh({0, 0, 5}, MeshKind::Sphere);
    f.Mesh({0, 0, 6}, MeshKind::Sphere);
    f.Build();
    ASSERT_EQ(f.frame.opaque.size(), 4u);
    EXPECT_TRUE(f.frame.transparent.empty());
    int boxesWithShadow = 0;
    for (const MeshBatch& b : f.frame.opaque)
        if (b.mesh == static_cast<int>(MeshKind::Box) && b.material == MeshMaterial::Lit && b.castShadows) boxesWithShadow = b.count;
    EXPECT_EQ(boxesWithShadow, 2);
}

// Blending needs far surfaces drawn first, so only instances that end up next to each other after
// sorting may share a draw. The depths 1, 9, 8 and 5 sort to 9, 8, 5, 1: two boxes, the sphere,
// then the last box, which cannot join the first two without being drawn before the sphere.
TEST(FrameBuilder, TransparentOnesComeBackToFrontWithNeighboursMerged) {
    Fixture f;
    // Camera at z = -10 looking at the origin: larger z is farther.
    f.Mesh({0, 0, 1}, MeshKind::Box, {1, 0, 0, 0.5f});
    f.Mesh({0, 0, 9}, MeshKind::Box, {0, 1, 0, 0.5f});
    f.Mesh({0, 0, 8}, MeshKind::Box, {0, 0, 1, 0.5f});
    f.Mesh({0, 0, 5}, MeshKind::Sphere, {1, 1, 0, 0.5f});
    f.Build();
    ASSERT_EQ(f.frame.transparent.size(), 3u);
    EXPECT_EQ(f.frame.transparent[0].count, 2);  // the two far boxes in one draw
    EXPECT_EQ(f.frame.transparent[1].mesh, static_cast<int>(MeshKind::Sphere));
    EXPECT_EQ(f.frame.transparent[2].count, 1);
    // A batch's first is an index into the frame's instances, and column 3 of an instance's model
    // matrix holds its position, so these lines read the sorted depths back as 9, 8 and 1.
    const int first = f.frame.transparent[0].first;
    EXPECT_FLOAT_EQ(f.frame.instances[first].model[3].z, 9.f);
    EXPECT_FLOAT_EQ(f.frame.instances[first + 1].model[3].z, 8.f);
    EXPECT_FLOAT_EQ(f.frame.instances[f.frame.transparent[2].first].model[3].z, 1.f);
}

// The choice between opaque and transparent must use the colour that is really drawn. The first
// box has alpha 1 on its renderer but 0.25 in its property block, so it is transparent; the second
// is opaque white and becomes transparent through its material alone.
TEST(FrameBuilder, PropertyBlockColourReplacesTheRendererColour) {
    Fixture f;
    auto* solid = f.Mesh({0, 0, 0}, MeshKind::Box, {1, 0, 0, 1});
    MaterialPropertyBlock block;
    solid->GetPropertyBlock(block);
    block.SetColor("_Color", {0, 1, 0, 0.25f});
    solid->SetPropertyBlock(block);
    auto* holo = f.Mesh({0, 0, 2}, MeshKind::Box, {1, 1, 1, 1});
    holo->material = MeshMaterial::Hologram;
    f.Build();
    ASSERT_EQ(f.frame.transparent.size(), 2u) << "an alpha override and a hologram are both transparent";
    bool sawOverride = false;
    for (const MeshInstance& i : f.frame.instances)
        if (i.color == Vec4(0, 1, 0, 0.25f)) sawOverride = true;
    EXPECT_TRUE(sawOverride);
}

// Of three boxes only the first is drawn. The second has its renderer disabled, and the third is
// active itself but hangs under an inactive parent, so the builder has to respect the state of the
// whole parent chain.
TEST(FrameBuilder, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
    Fixture f;
    f.Mesh({0, 0, 0});
    f.Mesh({0, 0, 1})->SetEnabled(false);
    auto* parent = f.world.scene().CreateObject("Hidden");
    auto* child = f.Mesh({0, 0, 2});
    child->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    f.Build();
    EXPECT_EQ(f.frame.instances.size(), 1u);
}

// Only the first of three bodies has a player, so one body is built and the other two share a
// single warning. Its vertices are then compared with the player's part matrices, before and after
// a change of pose.
TEST(FrameBuilder, BodiesAreTheirRigPartsInTheCurrentPoseAndNeedAPlayer) {
    Fixture f;
    auto* zombie = f.Mesh({2, 0, 0}, MeshKind::Body, {1, 0.5f, 1, 1});
    auto* player = zombie->gameObject()->AddComponent<MeshAnimationPlayer>();
    player->body = "zombie";
    f.Mesh({0, 0, 1}, MeshKind::Body);  // no player
    f.Mesh({0, 0, 2}, MeshKind::Body);
    player->defaultAnimation = "Run";
    f.Build();
    ASSERT_NE(player->rig(), nullptr);
    EXPECT_EQ(f.frame.bodies, 1);
    ASSERT_EQ(f.frame.bodyBatches.size(), 1u);
    const BodyBatch& batch = f.frame.bodyBatches[0];
    EXPECT_EQ(batch.count, 1);
    ASSERT_NE(batch.mesh, nullptr);
    ASSERT_EQ(static_cast<int>(f.frame.bodyVertices.size()), batch.mesh->vertexCount());
    // An opaque body goes into bodyVertices and bodyBatches; it must not also appear as mesh
    // instances, or it would be drawn twice.
    EXPECT_TRUE(f.frame.instances.empty());
    EXPECT_EQ(f.world.log().Count(LogLevel::Warning), 1) << "one warning for bodies without a player";
    // Each vertex sits on its part where the player poses it (inside the part's unit box, give or take
    // the blend between baked frames), moved with the object, coloured by the body times the tint.
    auto onTheirParts = [&] {
        // Reads the frame and the player at the time of the call, so the same check serves for
        // both builds.
        for (size_t v = 0; v < f.frame.bodyVertices.size(); ++v) {
            const int part = batch.mesh->vertexParts()[v];
            const Mat4 partToWorld = zombie->transform().localToWorldMatrix() * player->PartMatrix(part);
            // Undoing the part's matrix brings the vertex into the part's own space, where its box
            // reaches from -0.5 to 0.5 on each axis. The extra 0.05 allows for blending, so a
            // coordinate of 0.53 passes and 0.6 fails.
            const Vec3 unit = Vec3(glm::inverse(partToWorld) * Vec4(f.frame.bodyVertices[v].position, 1.f));
            if (glm::any(glm::greaterThan(glm::abs(unit), Vec3(0.5f + 0.05f)))) return testing::AssertionFailure() << "vertex " << v << " at " << unit.x << "," << unit.y << "," << unit.z;
            // The tint halves green and leaves the other channels. Both sides are compared in
            // packed form, so they must round to the same value.
            if (f.frame.bodyVertices[v].color != PackColor(player->PartColor(part) * Vec4(1, 0.5f, 1, 1)))
                return testing::AssertionFailure() << "colour of vertex " << v;
        }
        return testing::AssertionSuccess();
    };
    EXPECT_TRUE(onTheirParts());
    // A new pose moves the vertices, and they follow it.
    std::vector<Vec3> before;
    for (const BodyVertex& v : f.frame.bodyVertices) before.push_back(v.position);
    player->Play("Run", 0.25f);
    // Builds again into the same frame without loading the world a second time. The equal vertex
    // count that follows shows that a build replaces the frame's contents and does not append to
    // them.
    FrameBuilder(nullptr, nullptr).Build(f.world.scene(), f.camera, 0.f, f.frame);
    ASSERT_EQ(f.frame.bodyVertices.size(), before.size());
    bool moved = false;
    // One vertex that moved by more than a thousandth of a unit is enough, since parts of the body
    // may stay still between two poses.
    for (size_t i = 0; i < before.size(); ++i) moved |= glm::distance(f.frame.bodyVertices[i].position, before[i]) > 1e-3f;
    EXPECT_TRUE(moved);
    EXPECT_TRUE(onTheirParts());
}

// A body with alpha 0.5 has to be sorted among the other transparent draws, so it skips the body
// batches and yields one transparent instance for each part of its rig.
TEST(FrameBuilder, SeeThroughBodiesAreDrawnPartByPartWithTheTransparentOnes) {
    Fixture f;
    auto* ghost = f.Mesh({0, 0, 0}, MeshKind::Body, {1, 1, 1, 0.5f});
    ghost->gameObject()->AddComponent<MeshAnimationPlayer>()->body = "zombie";
    f.Build();
    EXPECT_TRUE(f.frame.bodyBatches.empty());
    EXPECT_EQ(Instances(f.frame.transparent), static_cast<int>(ghost->GetComponent<MeshAnimationPlayer>()->partCount()));
}

TEST(FrameBuilder, ParticlesAreSoftDotsFacingTheCamera) {
    Fixture f;
    auto* fx = f.world.scene().CreateObject("Sparks")->AddComponent<ParticleSystem>();
    f.world.Load();
    // The world is loaded before the particles are emitted, and Build loads it again. The count of
    // 20 therefore also shows that the second Load leaves living particles alone.
    fx->Emit(20);
    f.Build();
    EXPECT_EQ(f.frame.particles, 20);
    ASSERT_EQ(f.frame.quadBatches.size(), 1u);
    EXPECT_EQ(f.frame.quadBatches[0].texture, ParticleTexture);
    EXPECT_EQ(f.frame.quadBatches[0].count, 20);
    EXPECT_FALSE(f.frame.quadBatches[0].groundShadows) << "particles keep the textured dot";
    // Camera-facing: each quad's edges are perpendicular to the view direction.
    const Vec3 edge = f.frame.quadVertices[1].position - f.frame.quadVertices[0].position;
    const Vec3 up = f.frame.quadVertices[3].position - f.frame.quadVertices[0].position;
    EXPECT_NEAR(glm::dot(glm::normalize(edge), f.camera.forward), 0.f, 1e-4f);
    EXPECT_NEAR(glm::dot(glm::normalize(up), f.camera.forward), 0.f, 1e-4f);
}

// Each bar is a back plate plus a fill quad. A full bar that hides gives no quads, an empty one
// gives the plate alone, and a fill of -3 behaves like an empty one and not like a quad of
// negative width.
TEST(FrameBuilder, HealthBarsFillFromTheLeftAndHideWhenFullIfAsked) {
    const struct {
        float fill;
        bool hideWhenFull;
        int quads;
    } cases[] = {{1.f, true, 0}, {1.f, false, 2}, {0.5f, true, 2}, {0.f, false, 1}, {-3.f, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        Fixture f;
        auto* go = f.world.scene().CreateObject("Enemy");
        auto* bar = go->AddComponent<HealthBarRenderer>();
        bar->fill = c.fill;
        bar->hideWhenFull = c.hideWhenFull;
        f.Build();
        // Four vertices make one quad, so the fill's corners start at vertex 4. With a fill of 0.5
        // its width is 0.94 * 0.5 = 0.47 of the plate's.
        ASSERT_EQ(static_cast<int>(f.frame.quadVertices.size() / 4), c.quads);
        if (c.quads == 2) {
            // Back plate and fill: the fill's width is `fill` of the inner width.
            const float back = glm::length(f.frame.quadVertices[1].position - f.frame.quadVertices[0].position);
            const float front = glm::length(f.frame.quadVertices[5].position - f.frame.quadVertices[4].position);
            EXPECT_NEAR(front / back, 0.94f * c.fill, 1e-3f);
        }
    }
}

TEST(FrameBuilder, TextAndSpritesBecomeQuadsBatchedByTexture) {
    ImFontAtlas atlas;
    ImFont* font = atlas.AddFontDefault();
    unsigned char* px;
    int w, h;
    // Asking for the pixels makes ImGui build the atlas, which the font needs before its glyphs
    // can be laid out. The pixels and sizes themselves are not used.
    atlas.GetTexDataAsRGBA32(&px, &w, &h);
    FakeSprites sprites;
    Fixture f;
    auto* label = f.world.scene().CreateObject("Price")->AddComponent<TextRenderer>();
    label->text = "$150";
    label->outlineColor = {0, 0, 0, 1};
    auto* icon = f.world.scene().CreateObject("Icon")->AddComponent<SpriteRenderer>();
    icon->sprite = "coin";
    auto* line = f.world.scene().CreateObject("Bolt")->AddComponent<LineRenderer>();
    // Three points make two segments, and two layers of each give the four quads expected in the
    // last batch.
    line->positions = {{0, 1, 0}, {1, 1, 1}, {2, 1, 0}};
    f.Build(font, &sprites);
    // Four glyphs, drawn four times for the outline and once on top; two line segments in two layers.
    ASSERT_EQ(f.frame.quadBatches.size(), 3u);
    EXPECT_EQ(f.frame.quadBatches[0].texture, FontTexture);
    EXPECT_EQ(f.frame.quadBatches[0].count, 4 * 5);
    EXPECT_EQ(f.frame.quadBatches[1].texture, 10);
    // Lines use the font texture as text does, yet they get a batch of their own: the sprite's
    // quads lie between them, and only neighbouring quads with the same texture are merged.
    EXPECT_EQ(f.frame.quadBatches[2].texture, FontTexture);
    EXPECT_EQ(f.frame.quadBatches[2].count, 4);
    EXPECT_EQ(sprites.requests, std::vector<std::string>{"coin"});
    // Centred text: the quads straddle the anchor.
    float minX = 1e9f, maxX = -1e9f;
    // Covers the label's vertices only: 4 glyphs, 5 copies of each, 4 corners, which makes the
    // first 80 vertices of the frame.
    for (int v = 0; v < 4 * 4 * 5; ++v) {
        minX = std::min(minX, f.frame.quadVertices[v].position.x);
        maxX = std::max(maxX, f.frame.quadVertices[v].position.x);
    }
    EXPECT_NEAR(minX, -maxX, 0.1f);
}

// The view alone does not decide whether a body is built. One that stands outside it can still
// throw a shadow into the picture, so only the body at z = -200, outside both the view and the
// shadow map, is dropped.
TEST(FrameBuilder, BodiesOutOfViewAreSkippedUnlessTheirShadowFallsInView) {
    Fixture f;
    // The camera at (0, 10, -10) looks at the origin; the shadow map is centred near there.
    const struct {
        const char* what;
        Vec3 position;
        bool drawn;
    } cases[] = {{"in view", {0, 0, 0}, true}, {"far behind the camera", {0, 0, -200}, false},
                 {"behind the camera, near the shadow focus", {0, 0, -12}, true}};
    std::vector<MeshAnimationPlayer*> players;
    for (const auto& c : cases) {
        auto* r = f.Mesh(c.position, MeshKind::Body);
        players.push_back(r->gameObject()->AddComponent<MeshAnimationPlayer>());
        players.back()->body = "zombie";
    }
    f.Build();
    int expected = 0;
    for (const auto& c : cases) expected += c.drawn;
    EXPECT_EQ(f.frame.bodies, expected);
    ASSERT_EQ(f.frame.bodyBatches.size(), 1u);
    const BodyBatch& b = f.frame.bodyBatches[0];
    EXPECT_EQ(b.count, expected);
    EXPECT_EQ(b.shadowCasters, 2) << "both near bodies cast; the casters come first";
    EXPECT_EQ(b.receivers, expected) << "every body here lies in the map and takes its shadows";
    // Makes sure the third case tests what it claims: its bounding sphere is outside the view, so
    // only its shadow can have kept it in the frame.
    EXPECT_FALSE(f.camera.SphereVisible(cases[2].position + Vec3(0, 1, 0), 1.4f));
}

TEST(FrameBuilder, LevelOfDetailFollowsTheBodysSizeOnScreen) {
    const struct {
        float pixels;
        BodyLod lod;
    } cases[] = {{400.f, BodyLod::Near},
                 {FrameBuilder::FarBodyPixels, BodyLod::Near},
                 {FrameBuilder::FarBodyPixels - 0.1f, BodyLod::Far},
                 {FrameBuilder::DistantBodyPixels, BodyLod::Far},
                 {FrameBuilder::DistantBodyPixels - 0.1f, BodyLod::Distant},
                 {2.f, BodyLod::Distant}};
    for (const auto& c : cases) EXPECT_EQ(FrameBuilder::LodFor(c.pixels), c.lod) << c.pixels << " px";
    EXPECT_LT(FrameBuilder::DistantBodyPixels, FrameBuilder::FarBodyPixels);
}

// At the Distant level limbs are flat strips that must be turned to the eye for each view. Three
// eyes, each over 140 units away, check the strips' width, direction and winding.
TEST(FrameBuilder, DistantBodiesTurnTheirLimbRibbonsToTheCamera) {
    // The same body seen from far in front, from the side and from behind and above.
    for (Vec3 eye : {Vec3(0, 30, -150), Vec3(140, 20, 10), Vec3(-20, 60, 130)}) {
        SCOPED_TRACE(testing::Message() << eye.x << "," << eye.y << "," << eye.z);
        Fixture f;
        auto* r = f.Mesh({0, 0, 0}, MeshKind::Body);
        r->gameObject()->AddComponent<MeshAnimationPlayer>()->body = "zombie";
        f.world.Load();
        const CameraView camera = CameraView::LookAt(eye, {0, 0, 0}, 50.f, 540, 960);
        FrameBuilder(nullptr, nullptr).Build(f.world.scene(), camera, 0.f, f.frame);
        ASSERT_EQ(f.frame.bodyBatches.size(), 1u);
        const BodyBatch& b = f.frame.bodyBatches[0];
        ASSERT_EQ(b.lod, BodyLod::Distant);
        ASSERT_EQ(b.mesh->ribbons().size(), 5u) << "four limbs and the hips";
        // Ribbon and index numbers count from the body's own first vertex, so the batch's offset
        // is added once here.
        const BodyVertex* v = f.frame.bodyVertices.data() + b.firstVertex;
        for (const BakedBodyMesh::Ribbon& ribbon : b.mesh->ribbons()) {
            // A ribbon's four vertices come as two at the top and two at the bottom; the midpoints
            // of these pairs give the limb's axis.
            const Vec3 top = (v[ribbon.first].position + v[ribbon.first + 1].position) * 0.5f;
            const Vec3 bottom = (v[ribbon.first + 2].position + v[ribbon.first + 3].position) * 0.5f;
            const Vec3 across = v[ribbon.first + 1].position - v[ribbon.first].position;
            EXPECT_NEAR(glm::length(across), 2.f * ribbon.halfWidth, 1e-4f);
            EXPECT_NEAR(glm::dot(across, bottom - top), 0.f, 1e-4f) << "across the limb";
            // The looser tolerance fits the long vector to the eye, which scales up any rounding
            // error in the product.
            EXPECT_NEAR(glm::dot(across, eye - top), 0.f, 1e-3f) << "in the screen's plane";
            EXPECT_GT(glm::distance(top, bottom), 0.15f) << "a whole part long";
        }
        // Both triangles of every ribbon wind towards the camera (back faces are culled).
        const std::vector<uint16_t>& indices = b.mesh->indices();
        // Each ribbon has two triangles, so six indices, and the ribbons sit at the end of the
        // index list: with five ribbons the last 30 indices are checked.
        const size_t ribbonIndices = b.mesh->ribbons().size() * 6;
        for (size_t i = indices.size() - ribbonIndices; i < indices.size(); i += 3) {
            const Vec3 p0 = v[indices[i]].position, p1 = v[indices[i + 1]].position, p2 = v[indices[i + 2]].position;
            // The cross product is the triangle's normal; a positive product with the direction to
            // the eye means that its front faces the camera.
            EXPECT_GT(glm::dot(glm::cross(p1 - p0, p2 - p0), eye - p0), 0.f) << "triangle " << i / 3;
        }
    }
}

// A body's size on screen decides how its shadow is made. Near bodies cast into the shadow map;
// smaller ones get a quad on the ground instead. Receiving is separate: the middle body casts
// nothing but still lies inside the map, so it takes shadows. With shadows off, neither kind is
// made.
TEST(FrameBuilder, SmallBodiesUseTheFarMeshesAndAGroundShadowInsteadOfTheShadowMap) {
    // A body at the origin seen from 14 m (about 200 pixels tall), 37 m (about 50) and 150 m (a dozen).
    const CameraView close = CameraView::LookAt({0, 10, -10}, {0, 0, 0}, 50.f, 540, 960);
    const CameraView middle = CameraView::LookAt({0, 10, -35}, {0, 0, 0}, 50.f, 540, 960);
    const CameraView distant = CameraView::LookAt({0, 30, -150}, {0, 0, 0}, 50.f, 540, 960);
    const struct {
        const char* what;
        const CameraView& camera;
        bool shadows;
        BodyLod lod;
        int casters, receivers, groundShadows;
    } cases[] = {{"close", close, true, BodyLod::Near, 1, 1, 0},
                 {"across the map, in its square", middle, true, BodyLod::Far, 0, 1, 1},
                 {"far away, beyond the map: no shadow lookup", distant, true, BodyLod::Distant, 0, 0, 1},
                 {"far away, shadows off", distant, false, BodyLod::Distant, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        auto* r = f.Mesh({0, 0, 0}, MeshKind::Body);
        r->gameObject()->AddComponent<MeshAnimationPlayer>()->body = "zombie";
        f.world.Load();
        FrameBuilder builder(nullptr, nullptr);
        // Has to come before Build, which decides on casters, receivers and ground shadows.
        builder.SetShadowsEnabled(c.shadows);
        builder.Build(f.world.scene(), c.camera, 0.f, f.frame);
        ASSERT_EQ(f.frame.bodyBatches.size(), 1u);
        EXPECT_EQ(f.frame.bodyBatches[0].lod, c.lod);
        EXPECT_EQ(f.frame.bodyBatches[0].shadowCasters, c.casters);
        EXPECT_EQ(f.frame.bodyBatches[0].receivers, c.receivers);
        int groundShadows = 0;
        // Ground shadows share the particle texture. The scene has no particle system, so every
        // quad with that texture counts as one.
        for (const QuadBatch& q : f.frame.quadBatches) groundShadows += q.texture == ParticleTexture ? q.count : 0;
        EXPECT_EQ(groundShadows, c.groundShadows);
        if (c.groundShadows) {
            // On the ground at the feet, stretched away from the sun.
            const QuadBatch& q = f.frame.quadBatches.front();
            EXPECT_TRUE(q.groundShadows);
            Vec3 center(0.f);
            // A quad batch's first counts quads, hence the factor of 4 to reach its vertices. The
            // mean of the corners is the shadow's centre: it must lie off the feet, yet no farther
            // than 1.5 units.
            for (int i = 0; i < 4; ++i) center += f.frame.quadVertices[q.first * 4 + i].position / 4.f;
            EXPECT_NEAR(center.y, 0.f, 0.05f);
            EXPECT_GT(glm::length(Vec3(center.x, 0, center.z)), 0.1f);
            EXPECT_LT(glm::length(Vec3(center.x, 0, center.z)), 1.5f);
        }
    }
}
