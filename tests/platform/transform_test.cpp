// Transform hierarchy maths: world/local conversion, re-parenting, look-at and basis vectors.
#include <gtest/gtest.h>

#include <functional>

#include "support/TestWorld.h"

namespace {
// Compares with a tolerance, since rotations go through sines and cosines and rarely land on whole
// numbers.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(TransformTest, ChildWorldPoseFollowsParentTranslationRotationAndScale) {
    TestWorld w;
    GameObject* parent = w.scene().CreateObject("P");
    GameObject* child = w.scene().CreateObject("C", &parent->transform());
    parent->transform().SetPosition(Vec3(10, 0, 0));
    parent->transform().SetEulerAngles(Vec3(0, 90, 0));  // yaw right: +z turns to +x
    parent->transform().SetLocalScale(Vec3(2));
    child->transform().SetLocalPosition(Vec3(0, 0, 1));
    // Scale applies first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), turns
    // to (2, 0, 0) and moves to (12, 0, 0).
    ExpectNear(child->transform().position(), Vec3(12, 0, 0));
    // Directions keep unit length although the parent scales by 2.
    ExpectNear(child->transform().forward(), Vec3(1, 0, 0));
    ExpectNear(child->transform().right(), Vec3(0, 0, -1));

    child->transform().SetPosition(Vec3(10, 4, 0));
    // The way back: (10, 4, 0) less the parent's position is (0, 4, 0), the yaw leaves the y axis
    // alone, and halving gives (0, 2, 0).
    ExpectNear(child->transform().localPosition(), Vec3(0, 2, 0));
    ExpectNear(parent->transform().InverseTransformPoint(Vec3(12, 0, 0)), Vec3(0, 0, 1));
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    TestWorld w;
    GameObject* a = w.scene().CreateObject("A");
    GameObject* b = w.scene().CreateObject("B");
    GameObject* item = w.scene().CreateObject("Item");
    a->transform().SetPosition(Vec3(5, 0, 0));
    b->transform().SetPosition(Vec3(0, 0, 7));
    b->transform().SetEulerAngles(Vec3(0, 45, 0));
    item->transform().SetPosition(Vec3(1, 1, 1));

    item->transform().SetParent(&b->transform());
    // By default the local values are recomputed for the turned and shifted parent, so the item
    // stays where it was in the world.
    ExpectNear(item->transform().position(), Vec3(1, 1, 1));
    // Only A and B are left, as the item stopped being a root when it got a parent.
    EXPECT_EQ(w.scene().roots().size(), 2u);

    // With false the local position worked out under B is kept as it is. A is neither turned nor
    // scaled, so the new world position is simply A's position plus that local one.
    item->transform().SetParent(&a->transform(), false);
    ExpectNear(item->transform().position(), Vec3(5, 0, 0) + item->transform().localPosition());

    // No cycles: a parent cannot become a child of its own descendant.
    a->transform().SetParent(&item->transform());
    // The request is ignored as a whole, and A stays a root.
    EXPECT_EQ(a->transform().parent(), nullptr);
}

TEST(TransformTest, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
    TestWorld w;
    GameObject* hidden = w.scene().CreateObject("Hidden");
    GameObject* item = w.scene().CreateObject("Item");
    hidden->SetActive(false);
    w.Load();
    item->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(item->activeInHierarchy());
    item->transform().SetParent(nullptr);
    // The item's own active flag was not touched, so it counts as active again as soon as the
    // inactive parent is gone.
    EXPECT_TRUE(item->activeInHierarchy());
}

TEST(TransformTest, LookAtPointsForwardAtTheTarget) {
    struct Case {
        Vec3 from, to;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 5}}, {{0, 0, 0}, {3, 0, 0}}, {{1, 2, 3}, {-4, 2, 3}}, {{0, 0, 0}, {1, 1, 1}},
        {{0, 0, 0}, {0, 5, 0}},  // straight up: the up hint is parallel, still a valid rotation
    };
    TestWorld w;
    GameObject* go = w.scene().CreateObject("Looker");
    for (const Case& c : cases) {
        go->transform().SetPosition(c.from);
        go->transform().LookAt(c.to);
        // The expected direction is normalised because the targets lie at different distances.
        ExpectNear(go->transform().forward(), glm::normalize(c.to - c.from));
    }
    const Quat before = go->transform().rotation();
    // The direction to the target has zero length here and cannot be normalised. The check is for
    // exact equality, as the rotation must not be recomputed at all.
    go->transform().LookAt(go->transform().position());  // target here: rotation unchanged
    EXPECT_EQ(go->transform().rotation(), before);
}

TEST(TransformTest, EulerAnglesRoundTrip) {
    const Vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 45, 10}, {0, 270, 0}, {350, 10, 5}};
    // Angles come back in the range from 0 to 360, so 270 must not return as -90 nor 350 as -10.
    // The pitch values keep away from 90 degrees, where different angles describe the same
    // rotation.
    for (Vec3 e : cases) ExpectNear(Math::EulerAngles(Math::Euler(e)), e, 1e-2f);
}

// The world matrix is cached: every change above a transform, made after the matrix was read, must
// still reach it.
TEST(TransformTest, CachedWorldMatrixFollowsChangesAnywhereAboveIt) {
    TestWorld w;
    GameObject* root = w.scene().CreateObject("Root");
    GameObject* mid = w.scene().CreateObject("Mid", &root->transform());
    GameObject* leaf = w.scene().CreateObject("Leaf", &mid->transform());
    GameObject* other = w.scene().CreateObject("Other");
    other->transform().SetPosition({0, 5, 0});
    leaf->transform().SetLocalPosition({0, 0, 1});
    // The changes build on one another in one hierarchy, so their order matters: the leaf moves
    // last, under a middle object that has by then been turned and given another parent.
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"root moves", [&] { root->transform().SetPosition({3, 0, 0}); }},
        {"middle turns", [&] { mid->transform().SetLocalEulerAngles({0, 90, 0}); }},
        {"root scales", [&] { root->transform().SetLocalScale(Vec3(2)); }},
        {"middle moves under another parent", [&] { mid->transform().SetParent(&other->transform(), false); }},
        {"leaf itself moves", [&] { leaf->transform().SetLocalPosition({1, 0, 0}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        (void)leaf->transform().localToWorldMatrix();  // cached now
        c.apply();
        // In glm's column layout column 3 of the matrix holds the translation, which has to agree
        // with the position. A stale cache would still show the place from before the change.
        ExpectNear(Vec3(leaf->transform().localToWorldMatrix()[3]), leaf->transform().position());
    }
}
