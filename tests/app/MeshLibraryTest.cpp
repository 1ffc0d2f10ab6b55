#include "app/render/MeshLibrary.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/render/BodyRig.h"

namespace {
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()}, max{-std::numeric_limits<float>::max()};
};

Bounds BoundsOf(const std::vector<Vec3>& v) {
    Bounds b;
    for (const Vec3& p : v) b.min = glm::min(b.min, p), b.max = glm::max(b.max, p);
    return b;
}

// Back-face culling relies on every face winding outwards: (b - a) x (c - a) away from the centre.
int InwardFaces(const std::vector<Vec3>& tris, Vec3 center) {
    int inward = 0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vec3 n = glm::cross(tris[i + 1] - tris[i], tris[i + 2] - tris[i]);
        const Vec3 c = (tris[i] + tris[i + 1] + tris[i + 2]) / 3.f;
        if (glm::dot(n, c - center) <= 0.f) ++inward;
    }
    return inward;
}
}  // namespace

TEST(MeshLibrary, UnitMeshesHaveTheDocumentedSizeAndWindOutwards) {
    const struct {
        MeshKind kind;
        Vec3 size;
    } cases[] = {{MeshKind::Box, {1, 1, 1}}, {MeshKind::Sphere, {1, 1, 1}}, {MeshKind::Capsule, {1, 2, 1}},
                 {MeshKind::Cylinder, {1, 1, 1}}, {MeshKind::Plane, {1, 0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const std::vector<Vec3> tris = MeshLibrary::Build(c.kind);
        ASSERT_FALSE(tris.empty());
        EXPECT_EQ(tris.size() % 3, 0u);
        const Bounds b = BoundsOf(tris);
        // Round meshes are polygons inscribed in the circle, so allow a few percent.
        EXPECT_NEAR(b.max.x - b.min.x, c.size.x, 0.03f);
        EXPECT_NEAR(b.max.y - b.min.y, c.size.y, 0.03f);
        EXPECT_NEAR(b.max.z - b.min.z, c.size.z, 0.03f);
        EXPECT_NEAR((b.max.y + b.min.y) / 2, 0.f, 1e-4f) << "centred on the pivot";
        const Vec3 inside = c.kind == MeshKind::Plane ? Vec3(0, -1, 0) : Vec3(0);
        EXPECT_EQ(InwardFaces(tris, inside), 0);
    }
}

TEST(BodyRig, EveryRigBakesEveryClipFromFeetUp) {
    for (const BodyRig& rig : BodyRigs::All()) {
        SCOPED_TRACE(rig.name);
        for (const char* clip : {"Idle", "Run", "Run2", "Attack", "Jump", "Death"}) EXPECT_NE(rig.FindClip(clip), nullptr) << clip;
        ASSERT_EQ(rig.vertexAnimation.size(), static_cast<size_t>(rig.rows * rig.vertexCount));
        EXPECT_EQ(rig.indices.size() % 3, 0u);
        for (uint16_t i : rig.indices) ASSERT_LT(i, rig.vertexCount);
        // Standing idle: the feet are on the ground and the head well above it.
        const BodyClip* idle = rig.FindClip("Idle");
        float lowest = 1e9f, highest = -1e9f;
        for (int v = 0; v < rig.vertexCount; ++v) {
            const Vec4 p = rig.vertexAnimation[idle->firstRow * rig.vertexCount + v];
            lowest = std::min(lowest, p.y);
            highest = std::max(highest, p.y);
        }
        EXPECT_NEAR(lowest, 0.f, 0.05f);
        EXPECT_GT(highest, 1.6f);
    }
    EXPECT_EQ(BodyRigs::Find("Zombie"), 1);
    EXPECT_EQ(BodyRigs::Find("Dragon"), -1);
}

TEST(BodyRig, FramesWrapForLoopsAndHoldTheEndOtherwise) {
    const BodyRig& rig = BodyRigs::All()[BodyRigs::Find("Zombie")];
    const BodyClip& run = *rig.FindClip("Run");
    const BodyClip& death = *rig.FindClip("Death");
    const struct {
        const char* clip;
        float t;
        Vec3 expected;
    } cases[] = {
        {"Run", 0.f, {run.firstRow, run.firstRow + 1, 0.f}},
        {"Run", 1.5f, {run.firstRow + run.frames / 2, run.firstRow + run.frames / 2 + 1, 0.f}},
        {"Run", (run.frames - 0.5f) / run.frames, {run.firstRow + run.frames - 1, run.firstRow, 0.5f}},
        {"Death", 2.f, {death.firstRow + death.frames - 1, death.firstRow + death.frames - 1, 0.f}},
        {"Death", -1.f, {death.firstRow, death.firstRow + 1, 0.f}},
        {"NoSuchClip", 0.f, {rig.clips.front().firstRow, rig.clips.front().firstRow + 1, 0.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " at " + std::to_string(c.t));
        const Vec3 f = rig.Frame(c.clip, c.t);
        EXPECT_EQ(f.x, c.expected.x);
        EXPECT_EQ(f.y, c.expected.y);
        EXPECT_NEAR(f.z, c.expected.z, 1e-4f);
    }
}
