/*
 * Scatters props along the track in chunks of equal length, driven by one seeded random sequence.
 * Build walks the route and makes a chunk object per stretch; FillChunk decides how many of each
 * kind to try and where; Recipes turns an accepted spot into meshes. Recipes and FillChunk draw
 * from the same Dice, so the order of draws is part of the result: adding, removing or moving one
 * draw changes the props that come after it. The chunks are then handed to a SceneryChunks
 * component on the root.
 */
#include "scenes/SceneryBuilder.h"

// Sections: the random source; one recipe per kind of prop; the scatter over chunks.
#include <cmath>
#include <random>
#include <string>

#include "props/SceneryChunks.h"
#include "scenes/SceneParts.h"

using namespace SceneParts;

namespace {
const Vec4 kWreckDark{0.24f, 0.22f, 0.22f, 1.f};
// The counts in SceneryMix are meant for this length, so changing it changes how dense the scenery
// looks. It is also a multiple of the 10 between telegraph poles, which keeps their row evenly
// spaced across chunk borders.
constexpr float kChunkLength = 40.f;

// A local random source, so building scenery never moves the game's own random sequence.
class Dice {
public:
    explicit Dice(uint32_t seed) : _rng(seed) {}
    // The shift keeps the top 24 bits, which a float holds exactly, and the factor is 1 / 2^24.
    // The result runs from 0 up to but not including 1.
    float Unit() { return static_cast<float>(_rng() >> 8) * (1.f / 16777216.f); }
    float Range(float a, float b) { return a + (b - a) * Unit(); }
    // Takes one draw whatever p is: 0 never succeeds and 1 always does, but the sequence still
    // moves on.
    bool Chance(float p) { return Unit() < p; }

private:
    std::mt19937 _rng;
};

// Holds references only, so the scene, the dice and the palette must outlive it. The recipes take
// a spot on the ground and build upward from it in the prop's local space.
struct Recipes {
    Scene& scene;
    Dice& dice;
    const SceneryPalette& c;

    GameObject* Place(GameObject* chunk, const char* name, Vec3 at, float yaw) {
        GameObject* go = Object(scene, name, chunk, at);
        go->transform().SetLocalEulerAngles({0.f, yaw, 0.f});
        return go;
    }
    // A child turned and placed inside a prop (branches, a tilted plank).
    MeshRenderer* Part(GameObject* prop, MeshKind kind, Vec4 color, Vec3 size, Vec3 at, Vec3 euler) {
        GameObject* go = Object(scene, "Part", prop, at);
        go->transform().SetLocalEulerAngles(euler);
        return Mesh(go, kind, color, size);
    }
    // Low props (rocks, fences, patches) cast no shadows: the shadow pass is kept for the tall ones.
    static void Flat(GameObject* prop) {
        // Reaches only the meshes that exist by now, so recipes call it as their last step.
        for (MeshRenderer* m : prop->GetComponentsInChildren<MeshRenderer>(true)) m->castShadows = false;
    }

    // Tilted boxes: low-poly rocks that share the boxes' draw call.
    void Rock(GameObject* chunk, Vec3 at) {
        GameObject* rock = Place(chunk, "Rock", at, 0.f);
        // Replaces the zero yaw given to Place with a full turn and a slight tilt.
        rock->transform().SetLocalEulerAngles({dice.Range(-18.f, 18.f), dice.Range(0.f, 360.f), dice.Range(-18.f, 18.f)});
        const float s = dice.Range(0.6f, 1.8f);
        // For s = 1 the box is 0.75 high with its centre at 0.2, so before the tilt its bottom is
        // 0.175 below the ground and the rock looks bedded in.
        Mesh(rock, MeshKind::Box, dice.Chance(0.5f) ? c.rock : c.darkRock, {s * 1.3f, s * 0.75f, s}, {0.f, s * 0.2f, 0.f});
        if (dice.Chance(0.3f))
            Part(rock, MeshKind::Box, c.darkRock, {s * 0.6f, s * 0.45f, s * 0.55f}, {s * 0.8f, s * 0.05f, s * 0.3f},
                 {dice.Range(-25.f, 25.f), dice.Range(0.f, 90.f), dice.Range(-25.f, 25.f)});
        Flat(rock);
    }

    void Pole(GameObject* chunk, Vec3 at) {
        GameObject* pole = Place(chunk, "Pole", at, 0.f);
        // A mesh is centred on its offset, so a 6 high pole is lifted by 3 to stand on the ground.
        Mesh(pole, MeshKind::Cylinder, c.wood, {0.25f, 6.f, 0.25f}, {0.f, 3.f, 0.f});
        Mesh(pole, MeshKind::Box, c.wood, {1.6f, 0.15f, 0.15f}, {0.f, 5.5f, 0.f});
    }

    void Fence(GameObject* chunk, Vec3 at, float length) {
        GameObject* fence = Place(chunk, "Fence", at, 0.f);
        // One post about every 4 units, with both ends included: a length of 10 gives 3 posts, at
        // z -5, 0 and 5. At least two are needed, since the spacing below divides by posts - 1.
        const int posts = std::max(2, static_cast<int>(length / 4.f) + 1);
        for (int i = 0; i < posts; ++i)
            Mesh(fence, MeshKind::Box, c.wood, {0.18f, 1.3f, 0.18f}, {0.f, 0.65f, -length * 0.5f + length * i / (posts - 1)});
        Mesh(fence, MeshKind::Box, c.deadWood, {0.08f, 0.14f, length}, {0.f, 1.05f, 0.f});
        Mesh(fence, MeshKind::Box, c.deadWood, {0.08f, 0.14f, length}, {0.f, 0.55f, 0.f});
        if (dice.Chance(0.4f))  // a plank hanging loose
            Part(fence, MeshKind::Box, c.deadWood, {0.08f, 0.14f, 2.2f}, {0.f, 0.6f, length * 0.3f}, {35.f, 0.f, 0.f});
        Flat(fence);
    }

    void Wreck(GameObject* chunk, Vec3 at) {
        GameObject* wreck = Place(chunk, "Wreck", at, 0.f);
        wreck->transform().SetLocalEulerAngles({0.f, dice.Range(0.f, 360.f), dice.Range(-12.f, 12.f)});
        Mesh(wreck, MeshKind::Box, c.wreck, {1.9f, 0.8f, 4.2f}, {0.f, 0.55f, 0.f});
        // The cabin's underside, 1.3 - 0.35, meets the top of the body, 0.55 + 0.4, at 0.95.
        Mesh(wreck, MeshKind::Box, kWreckDark, {1.7f, 0.7f, 2.0f}, {0.f, 1.3f, -0.3f});
        // Each box is a whole axle: 2.1 wide against the body's 1.9, it shows 0.1 on either side
        // as a wheel.
        for (float z : {-1.4f, 1.4f}) Mesh(wreck, MeshKind::Box, kWreckDark, {2.1f, 0.55f, 0.6f}, {0.f, 0.28f, z});  // wheels
    }

    void DeadTree(GameObject* chunk, Vec3 at) {
        GameObject* tree = Place(chunk, "DeadTree", at, dice.Range(0.f, 360.f));
        const float h = dice.Range(3.f, 5.5f);
        Mesh(tree, MeshKind::Cylinder, c.deadWood, {0.35f, h, 0.35f}, {0.f, h * 0.5f, 0.f});
        for (int i = 0; i < 2; ++i) {
            const float y = h * dice.Range(0.5f, 0.9f);
            // The first branch goes to -x and the second to +x, so the two never share a side.
            const float side = i % 2 ? 1.f : -1.f;
            Part(tree, MeshKind::Box, c.deadWood, {0.14f, h * 0.4f, 0.14f}, {side * 0.35f, y, 0.f},
                 {0.f, dice.Range(0.f, 360.f), side * dice.Range(35.f, 60.f)});
        }
    }

    // A low clump of squashed spheres.
    void Bush(GameObject* chunk, Vec3 at) {
        GameObject* bush = Place(chunk, "Bush", at, dice.Range(0.f, 360.f));
        const float s = dice.Range(0.7f, 1.5f);
        Mesh(bush, MeshKind::Sphere, c.foliage, {s * 1.4f, s * 0.8f, s * 1.2f}, {0.f, s * 0.3f, 0.f});
        // Darkening by 0.85 scales the alpha too; the added 0.15 brings an alpha of 1 back to 1,
        // so the clump stays opaque.
        if (dice.Chance(0.6f)) Mesh(bush, MeshKind::Sphere, c.foliage * 0.85f + Vec4(0.f, 0.f, 0.f, 0.15f), {s, s * 0.6f, s}, {s * 0.6f, s * 0.2f, s * 0.3f});
        Flat(bush);
    }

    // A trunk under three stacked, narrowing tiers.
    void Pine(GameObject* chunk, Vec3 at) {
        GameObject* pine = Place(chunk, "Pine", at, dice.Range(0.f, 360.f));
        const float h = dice.Range(4.f, 7.f);
        Mesh(pine, MeshKind::Cylinder, c.wood, {0.3f, h * 0.3f, 0.3f}, {0.f, h * 0.15f, 0.f});
        for (int i = 0; i < 3; ++i) {
            // For h = 5 the tiers are 2.1, 1.6 and 1.1 wide, centred at 1.75, 2.75 and 3.75. Each
            // is 1.1 thick, so neighbours overlap by 0.1 and leave no gap.
            const float w = h * (0.42f - 0.1f * i);
            Part(pine, MeshKind::Box, c.foliage, {w, h * 0.22f, w}, {0.f, h * (0.35f + 0.2f * i), 0.f}, {0.f, 45.f * i, 0.f});
        }
    }

    // A trunk with one or two raised arms.
    void Cactus(GameObject* chunk, Vec3 at) {
        GameObject* cactus = Place(chunk, "Cactus", at, dice.Range(0.f, 360.f));
        const float h = dice.Range(1.8f, 3.4f);
        Mesh(cactus, MeshKind::Capsule, c.foliage, {0.45f, h, 0.45f}, {0.f, h * 0.5f, 0.f});
        // Counts down, so a single arm is on the +x side and a second one goes opposite.
        for (int i = dice.Chance(0.5f) ? 2 : 1; i > 0; --i) {
            const float side = i % 2 ? 1.f : -1.f;
            Mesh(cactus, MeshKind::Capsule, c.foliage, {0.3f, h * 0.35f, 0.3f}, {side * 0.5f, h * dice.Range(0.45f, 0.7f), 0.f});
        }
    }

    // The stump of a house: two broken walls at a corner, sometimes a fallen slab.
    void Ruin(GameObject* chunk, Vec3 at) {
        GameObject* ruin = Place(chunk, "Ruin", at, dice.Range(0.f, 360.f));
        const float w = dice.Range(4.f, 7.f), h = dice.Range(2.f, 4.5f);
        Mesh(ruin, MeshKind::Box, c.wall, {w, h, 0.4f}, {0.f, h * 0.5f, 0.f});
        const float h2 = h * dice.Range(0.4f, 0.9f);
        // Starts at the first wall's end and runs away from it: for w = 6 it stands at x 3 from z
        // 0 to 4.2, which makes the corner.
        Mesh(ruin, MeshKind::Box, c.wall, {0.4f, h2, w * 0.7f}, {w * 0.5f, h2 * 0.5f, w * 0.35f});
        if (dice.Chance(0.5f))
            Part(ruin, MeshKind::Box, c.darkRock, {w * 0.5f, 0.3f, 1.6f}, {-w * 0.2f, 0.4f, 1.5f}, {0.f, dice.Range(0.f, 40.f), 12.f});
    }

    void Patch(GameObject* chunk, Vec3 at) {
        // Lifted slightly so that it does not flicker against ground at the same height.
        GameObject* patch = Place(chunk, "Patch", at + Vec3(0.f, 0.015f, 0.f), dice.Range(0.f, 360.f));
        Mesh(patch, MeshKind::Plane, c.patch, {dice.Range(4.f, 9.f), 1.f, dice.Range(3.f, 7.f)});
        Flat(patch);
    }
};

// Only the +x side has stations, so the other side always passes. Both ends of a stretch count as
// inside it.
bool ClearOfStations(const SceneryLayout& l, float x, float z) {
    if (x <= 0.f) return true;
    for (Vec2 s : l.stationsRight)
        if (z >= s.x && z <= s.y) return false;
    return true;
}

// A random spot on one side: |x| between clearX and `far`.
Vec3 Spot(Dice& dice, const SceneryLayout& l, float z0, float side, float far) {
    // With side -1, clearX 3.5 and far 10, x falls between -10 and -3.5. `far` has to exceed
    // clearX, or the range runs back toward the track. The braces fix the order of the draws: x,
    // then z.
    return {side * dice.Range(l.clearX, far), 0.f, z0 + dice.Range(0.f, kChunkLength)};
}

void FillChunk(Recipes& r, Dice& dice, const SceneryLayout& l, GameObject* chunk, float z0) {
    // Turns an average into a whole count: 2.4 gives 2, and a third with a chance of 0.4. Over
    // many chunks the average holds.
    const auto scaled = [&](float perChunk) {
        const float n = perChunk * l.density;
        if (n <= 0.f) return 0;  // a kind left out draws no dice, so the others stand where they did
        return static_cast<int>(n) + (dice.Chance(n - std::floor(n)) ? 1 : 0);
    };
    // The spot is already drawn when it is tested, but a rejected one skips the recipe's own
    // draws. Moving a station or an end of the route can therefore change props further on.
    const auto place = [&](Vec3 p, auto&& recipe) {
        if (p.z < l.fromZ || p.z > l.toZ || !ClearOfStations(l, p.x, p.z)) return;
        recipe(p);
    };
    // Most of it close to the track, where the ride's camera sees it; some further out.
    const SceneryMix& m = l.mix;
    for (float side : {-1.f, 1.f}) {
        for (int i = scaled(m.rocks); i > 0; --i) place(Spot(dice, l, z0, side, 10.f), [&](Vec3 p) { r.Rock(chunk, p); });
        if (m.rocks > 0.f && dice.Chance(0.8f * l.density)) place(Spot(dice, l, z0, side, 35.f), [&](Vec3 p) { r.Rock(chunk, p); });
        for (int i = scaled(m.trees); i > 0; --i) place(Spot(dice, l, z0, side, 14.f), [&](Vec3 p) { r.DeadTree(chunk, p); });
        for (int i = scaled(m.patches); i > 0; --i) place(Spot(dice, l, z0, side, 16.f), [&](Vec3 p) { r.Patch(chunk, p); });
        for (int i = scaled(m.bushes); i > 0; --i) place(Spot(dice, l, z0, side, 14.f), [&](Vec3 p) { r.Bush(chunk, p); });
        for (int i = scaled(m.pines); i > 0; --i) place(Spot(dice, l, z0, side, 24.f), [&](Vec3 p) { r.Pine(chunk, p); });
        for (int i = scaled(m.cacti); i > 0; --i) place(Spot(dice, l, z0, side, 16.f), [&](Vec3 p) { r.Cactus(chunk, p); });
        for (int i = scaled(m.ruins); i > 0; --i)
            place(Vec3(side * dice.Range(l.clearX + 3.f, 26.f), 0.f, z0 + dice.Range(0.f, kChunkLength)), [&](Vec3 p) { r.Ruin(chunk, p); });
        // Unlike the counted kinds, a chance of 0 still takes its draw here.
        if (dice.Chance(m.wrecks * l.density)) place(Spot(dice, l, z0, side, 11.f), [&](Vec3 p) { r.Wreck(chunk, p); });
        if (dice.Chance(m.fences * l.density)) {
            // At most 20 long and centred in the chunk, a fence covers z0 + 10 to z0 + 30 at the
            // widest and never leaves its chunk.
            const float length = dice.Range(8.f, 20.f);
            place(Vec3(side * dice.Range(l.clearX + 1.5f, 9.f), 0.f, z0 + kChunkLength * 0.5f),
                  [&](Vec3 p) { r.Fence(chunk, p, length); });
        }
    }
    // Telegraph poles in a steady row on the left: the plainest sign of speed.
    if (m.poles && l.density > 0.f)
        for (float z = z0; z < z0 + kChunkLength; z += 10.f) place(Vec3(-(l.clearX + 2.f), 0.f, z), [&](Vec3 p) { r.Pole(chunk, p); });
}
}  // namespace

namespace SceneryBuilder {
uint32_t SeedOf(const std::string& name) {
    uint32_t h = 2166136261u;
    // The unsigned char keeps bytes above 127 from being sign-extended, so a name gives the same
    // seed on each platform. The product wraps at 32 bits, as the hash expects.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

GameObject* Build(Scene& scene, const SceneryLayout& layout) {
    GameObject* root = Object(scene, "Scenery", nullptr);
    auto* chunks = root->AddComponent<SceneryChunks>();
    chunks->_firstZ = layout.fromZ;
    chunks->_chunkLength = kChunkLength;
    chunks->_ahead = layout.viewAhead;
    Dice dice(layout.seed);
    Recipes recipes{scene, dice, layout.palette};
    int i = 0;
    // A route from 0 to 410 gets 11 chunks; the last reaches past the end, and `place` drops what
    // falls beyond toZ. When toZ is not above fromZ, the root comes back with no chunks.
    for (float z0 = layout.fromZ; z0 < layout.toZ; z0 += kChunkLength) {
        // The chunk stays at the root's origin, and its props carry their full z along the route.
        GameObject* chunk = Object(scene, "Chunk_" + std::to_string(i++), root);
        FillChunk(recipes, dice, layout, chunk, z0);
        // Added in order of z, so chunk i starts at _firstZ + i * _chunkLength.
        chunks->_chunks.push_back(chunk);
    }
    return root;
}
}  // namespace SceneryBuilder
