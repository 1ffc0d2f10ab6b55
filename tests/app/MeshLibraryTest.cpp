/*
 * Checks the generated triangle lists by measurement instead of against stored vertices: bounding
 * box for size and centring, face normals for winding. Meshes come as plain lists with three
 * points per triangle and no index buffer, which the helpers rely on.
 */
#include "app/render/MeshLibrary.h"

#include <gtest/gtest.h>

#include <limits>


namespace {
// Starts inside out, so the first point sets both corners. An empty list would leave it that way,
// hence the check for emptiness before it is measured.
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
        // Zero counts as inward too, so a triangle with no area is reported along with those wound
        // the wrong way.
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
    for (const auto& c : cases)
        for (MeshDetail detail : {MeshDetail::Fine, MeshDetail::Coarse, MeshDetail::Lowest}) {
        const bool coarse = detail != MeshDetail::Fine;
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " detail " + std::to_string(static_cast<int>(detail)));
        const std::vector<Vec3> tris = MeshLibrary::Build(c.kind, detail);
        ASSERT_FALSE(tris.empty());
        EXPECT_EQ(tris.size() % 3, 0u);
        const Bounds b = BoundsOf(tris);
        // Round meshes are polygons inscribed in the circle, so allow a few percent.
        EXPECT_NEAR(b.max.x - b.min.x, c.size.x, coarse ? 0.14f : 0.03f);
        // Coarser meshes have fewer sides and fall further short of the true circle, so they get a
        // wider tolerance.
        EXPECT_NEAR(b.max.y - b.min.y, c.size.y, coarse ? 0.1f : 0.03f);
        EXPECT_NEAR(b.max.z - b.min.z, c.size.z, coarse ? 0.14f : 0.03f);
        EXPECT_NEAR((b.max.y + b.min.y) / 2, 0.f, 1e-4f) << "centred on the pivot";
        // A plane has no inside. Taking a point below it as the centre requires its faces to point
        // up.
        const Vec3 inside = c.kind == MeshKind::Plane ? Vec3(0, -1, 0) : Vec3(0);
        EXPECT_EQ(InwardFaces(tris, inside), 0);
        }
}

TEST(MeshLibrary, PrismFillsItsBoxAndWindsOutwards) {
    std::vector<Vec3> tris;
    MeshLibrary::AppendPrism(tris, {-1, 0, -0.5f}, {1, 3, 0.5f});
    // Eight triangles: two for the triangular ends and two for each of the three sides. A box
    // would need 36 points.
    EXPECT_EQ(tris.size(), 24u);
    const Bounds b = BoundsOf(tris);
    EXPECT_EQ(b.min, Vec3(-1, 0, -0.5f));
    EXPECT_EQ(b.max, Vec3(1, 3, 0.5f));
    EXPECT_EQ(InwardFaces(tris, {0, 1.5f, 0}), 0);
}
