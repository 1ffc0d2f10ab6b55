/*
 * Builds the "humanoid" rig's mesh at different levels of detail and checks which body parts still
 * get triangles, which are folded into a parent and which turn into ribbons. The tests load the
 * rig anew, build two levels from it and compare them by part index. Mesh points are stored in the
 * unit space of their part, so they go through PartMatrix at the rest pose before points of
 * different parts are compared.
 */
#include "app/render/RigMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/animation/MeshRig.h"

namespace {
// Triangles per part index.
std::map<int, int> TrianglesPerPart(const RigMesh::Triangles& t) {
    std::map<int, int> n;
    // There is one parts entry per vertex, so a step of three reads the part of each triangle's
    // first vertex: 4,4,4,7,7,7 gives {4:1, 7:1}. A part without triangles gets no key, which lets
    // the tests use count() to ask whether a part is drawn.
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
    // Strictly fewer than half: against 600 near vertices, 297 far ones pass and 300 fail.
    EXPECT_LT(far.positions.size() * 2, near.positions.size());

    const auto nearParts = TrianglesPerPart(near), farParts = TrianglesPerPart(far);
    EXPECT_EQ(nearParts.size(), rig->parts.size()) << "every part drawn up close";
    for (const char* folded : {"ForearmL", "ForearmR", "ShinL", "ShinR"})
        EXPECT_EQ(farParts.count(rig->FindPart(folded)), 0u) << folded;
    for (const char* kept : {"Hips", "Torso", "Head", "ArmL", "ArmR", "LegL", "LegR"})
        EXPECT_GT(farParts.count(rig->FindPart(kept)), 0u) << kept;

    // The folded upper arm reaches down to where the hand is in the rest pose.
    const int arm = rig->FindPart("ArmL"), forearm = rig->FindPart("ForearmL");
    // The lower end of the forearm's unit box is y = -0.5; w = 1 makes the matrix apply its
    // translation as well as its rotation and scale.
    const Vec3 hand = Vec3(rig->PartMatrix(forearm, rig->restPose[forearm]) * Vec4(0, -0.5f, 0, 1));
    const Mat4 armMatrix = rig->PartMatrix(arm, rig->restPose[arm]);
    // Starts far above the rig so that the first arm vertex replaces it. If no vertex belonged to
    // the arm it would stay at 1e9 and the check below would fail.
    float lowest = 1e9f;
    for (size_t i = 0; i < far.positions.size(); ++i)
        if (static_cast<int>(far.parts[i]) == arm) lowest = std::min(lowest, (armMatrix * Vec4(far.positions[i], 1)).y);
    EXPECT_NEAR(lowest, hand.y, 1e-3f);
}

TEST(RigMesh, DistantLevelKeepsTheTrunkAndHeadAndDrawsTheRestAsRibbons) {
    const auto rig = MeshRig::Load("humanoid");
    ASSERT_TRUE(rig);
    const RigMesh::Triangles far = RigMesh::Build(*rig, BodyLod::Far);
    const RigMesh::Triangles distant = RigMesh::Build(*rig, BodyLod::Distant);
    EXPECT_TRUE(far.ribbons.empty());
    const auto parts = TrianglesPerPart(distant);
    EXPECT_EQ(parts.size(), 2u);
    for (const char* kept : {"Torso", "Head"}) EXPECT_GT(parts.count(rig->FindPart(kept)), 0u) << kept;

    // Takes a point from a part's unit box to its place in the rest pose, where points of parent
    // and child can be compared.
    auto rest = [&](int part, Vec3 unit) { return Vec3(rig->PartMatrix(part, rig->restPose[part]) * Vec4(unit, 1)); };
    const struct {
        const char *parent, *child;
    } limbs[] = {{"ArmL", "ForearmL"}, {"ArmR", "ForearmR"}, {"LegL", "ShinL"}, {"LegR", "ShinR"}};
    // One ribbon for each of the four limbs and one for the hips, 5 in all.
    ASSERT_EQ(distant.ribbons.size(), std::size(limbs) + 1);
    for (const auto& limb : limbs) {
        SCOPED_TRACE(limb.parent);
        const int parent = rig->FindPart(limb.parent), child = rig->FindPart(limb.child);
        EXPECT_EQ(parts.count(parent) + parts.count(child), 0u) << "no triangles: the ribbon draws the limb";
        const auto it = std::find_if(distant.ribbons.begin(), distant.ribbons.end(),
                                     [&](const RigMesh::Ribbon& r) { return r.topPart == parent; });
        ASSERT_NE(it, distant.ribbons.end());
        EXPECT_EQ(it->bottomPart, child);
        // The shoulder or hip joint on top, the hand or foot (the child's far end) below.
        EXPECT_LT(glm::distance(rest(parent, it->top), rig->restPose[parent].position), 1e-4f);
        EXPECT_LT(glm::distance(rest(child, it->bottom), rest(child, Vec3(0, -0.5f, 0))), 1e-4f);
        const Vec3 size = rig->parts[parent].size;
        // For a square box the half width lies between half the side and half the diagonal, a
        // ratio of about 1.414. With a side of 0.2 it must fall between 0.1 and 0.142.
        EXPECT_GT(it->halfWidth, size.x * 0.5f) << "a box seen at an angle looks wider than its side";
        EXPECT_LT(it->halfWidth, size.x * 0.5f * 1.42f);
    }
    // The hips: a ribbon of their own, upright, from their top to their bottom.
    const int hips = rig->FindPart("Hips");
    const auto it = std::find_if(distant.ribbons.begin(), distant.ribbons.end(),
                                 [&](const RigMesh::Ribbon& r) { return r.topPart == hips; });
    ASSERT_NE(it, distant.ribbons.end());
    EXPECT_EQ(it->bottomPart, hips);
    EXPECT_EQ(it->top, Vec3(0, 0.5f, 0));
    EXPECT_EQ(it->bottom, Vec3(0, -0.5f, 0));
}
