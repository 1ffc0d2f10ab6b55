/*
 * Compares the near and far triangle lists built from one humanoid rig. Each vertex carries a
 * position in its part's unit space and, at the same index, the number of that part. The far list
 * must drop the lower limbs and still cover their length, which is measured by placing the
 * vertices with the rig's rest pose.
 */
#include "app/render/RigMesh.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/animation/MeshRig.h"

namespace {
// Triangles per part index.
std::map<int, int> TrianglesPerPart(const RigMesh::Triangles& t) {
    std::map<int, int> n;
    // There is one entry per vertex, so a step of three visits each triangle once, and its first
    // vertex names the part.
    for (size_t i = 0; i < t.parts.size(); i += 3) ++n[static_cast<int>(t.parts[i])];
    return n;
}
}  // namespace

TEST(RigMesh, FarLevelFoldsForearmsAndShinsIntoTheirParentsAndHalvesTheTriangles) {
    const auto rig = MeshRig::Load("humanoid");
    ASSERT_TRUE(rig);
    const RigMesh::Triangles near = RigMesh::Build(*rig, BodyLod::Near);
    const RigMesh::Triangles far = RigMesh::Build(*rig, BodyLod::Far);
    ASSERT_EQ(near.positions.size(), near.parts.size());
    ASSERT_EQ(far.positions.size(), far.parts.size());
    // Strictly fewer than half the vertices, and so fewer than half the triangles.
    EXPECT_LT(far.positions.size() * 2, near.positions.size());

    const auto nearParts = TrianglesPerPart(near), farParts = TrianglesPerPart(far);
    EXPECT_EQ(nearParts.size(), rig->parts.size()) << "every part drawn up close";
    for (const char* folded : {"ForearmL", "ForearmR", "ShinL", "ShinR"})
        EXPECT_EQ(farParts.count(rig->FindPart(folded)), 0u) << folded;
    for (const char* kept : {"Hips", "Torso", "Head", "ArmL", "ArmR", "LegL", "LegR"})
        EXPECT_GT(farParts.count(rig->FindPart(kept)), 0u) << kept;

    // The folded upper arm reaches down to where the hand is in the rest pose.
    const int arm = rig->FindPart("ArmL"), forearm = rig->FindPart("ForearmL");
    // The lower end of the forearm's unit box is y = -0.5; the part matrix takes it to where the
    // hand is at rest.
    const Vec3 hand = Vec3(rig->PartMatrix(forearm, rig->restPose[forearm]) * Vec4(0, -0.5f, 0, 1));
    const Mat4 armMatrix = rig->PartMatrix(arm, rig->restPose[arm]);
    // Starts far above any body, so if the arm had no vertices the comparison below would fail.
    float lowest = 1e9f;
    for (size_t i = 0; i < far.positions.size(); ++i)
        if (static_cast<int>(far.parts[i]) == arm) lowest = std::min(lowest, (armMatrix * Vec4(far.positions[i], 1)).y);
    EXPECT_NEAR(lowest, hand.y, 1e-3f);
}
