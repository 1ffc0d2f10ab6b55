// Vector edits, the smoothed look-at, the element-type trait and the scene search.
#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "support/TestWorld.h"
#include "util/LookAtMyTarget.h"
#include "util/SceneObjectUtils.h"
#include "util/TypeHelperExtensions.h"
#include "util/VectorExtensionMethods.h"

// The components start out different and every sum, such as 2 + 1.5 = 3.5, is exact in binary, so
// plain equality works and an edit to the wrong component shows up.
TEST(VectorExtensionMethods, EachEditChangesOneComponentOfACopy) {
    const Vec3 v(1, 2, 3);
    EXPECT_EQ(VectorExtensionMethods::SetX(v, 9), Vec3(9, 2, 3));
    EXPECT_EQ(VectorExtensionMethods::SetY(v, 9), Vec3(1, 9, 3));
    EXPECT_EQ(VectorExtensionMethods::SetZ(v, 9), Vec3(1, 2, 9));
    EXPECT_EQ(VectorExtensionMethods::AddX(v, 1.5f), Vec3(2.5f, 2, 3));
    EXPECT_EQ(VectorExtensionMethods::AddY(v, 1.5f), Vec3(1, 3.5f, 3));
    EXPECT_EQ(VectorExtensionMethods::AddZ(v, 1.5f), Vec3(1, 2, 4.5f));
    EXPECT_EQ(v, Vec3(1, 2, 3));
}

TEST(LookAtMyTarget, FractionOneSnapsZeroKeepsAndHalfGoesPartWay) {
    TestWorld w;
    Transform& t = w.scene().CreateObject("Turret")->transform();
    t.SetPosition(Vec3(0, 0, 0));
    const Vec3 target(10, 0, 0);  // to the right: a quarter turn from +z

    // The calls build on one another: each starts from the facing the last one left. Fraction 0
    // must leave the initial +z facing as it is.
    LookAtMyTarget::LookAtThis(t, target, 0.f);
    EXPECT_NEAR(glm::dot(t.forward(), Vec3(0, 0, 1)), 1.f, 1e-5f);

    LookAtMyTarget::LookAtThis(t, target, 0.5f);
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN,
    // hence the clamp. Half of the 90 degree turn is 45.
    EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(glm::dot(t.forward(), Vec3(0, 0, 1)), -1.f, 1.f))), 45.f, 0.1f);

    // Starts from the 45 degrees reached above and must cover all that remains, not a share of it.
    LookAtMyTarget::LookAtThis(t, target, 1.f);
    EXPECT_NEAR(glm::dot(t.forward(), Vec3(1, 0, 0)), 1.f, 1e-5f);

    // From +x the new target is another quarter turn away, so a fraction of 7 applied as it stands
    // would not end on -z.
    LookAtMyTarget::LookAtThis(t, Vec3(0, 0, -10), 7.f);  // clamped to 1
    EXPECT_NEAR(glm::dot(t.forward(), Vec3(0, 0, -1)), 1.f, 1e-5f);

    // The target is the turret's own position, so the difference is a zero vector, and the -z
    // facing from the previous step has to survive.
    LookAtMyTarget::LookAtThis(t, t.position(), 1.f);  // no direction: unchanged
    EXPECT_NEAR(glm::dot(t.forward(), Vec3(0, 0, -1)), 1.f, 1e-5f);
}

namespace {
class View : public Component {};
struct Plain {};
}  // namespace

TEST(TypeHelperExtensions, ElementTypesOfArraysAndGenericsAndNoneOfAPlainClass) {
    static_assert(std::is_same_v<TypeHelperExtensions::EnumeratedType<std::list<View*>>, View*>);
    static_assert(std::is_same_v<TypeHelperExtensions::EnumeratedType<std::vector<View*>>, View*>);
    static_assert(std::is_same_v<TypeHelperExtensions::EnumeratedType<int[4]>, int>);
    static_assert(std::is_same_v<TypeHelperExtensions::EnumeratedType<std::array<int, 3>>, int>);
    // A type without elements has to answer false here rather than fail to compile, so callers can
    // branch on it.
    static_assert(!TypeHelperExtensions::HasEnumeratedType<Plain>);
    static_assert(!TypeHelperExtensions::HasEnumeratedType<int>);
    SUCCEED();
}

TEST(SceneObjectUtils, FindWalksRootsInOrderWithActiveChildrenInHierarchyOrder) {
    TestWorld w;
    GameObject* a = w.scene().CreateObject("A");
    GameObject* b = w.scene().CreateObject("B");
    GameObject* a1 = w.scene().CreateObject("A1", &a->transform());
    GameObject* off = w.scene().CreateObject("Off", &a->transform());
    // Components are added in the order B, A1, A, unlike the expected result, so a search that
    // returned them in order of creation would fail.
    View* vb = b->AddComponent<View>();
    View* va1 = a1->AddComponent<View>();
    View* va = a->AddComponent<View>();
    off->AddComponent<View>();
    off->SetActive(false);
    w.Load();
    // Root A gives va, then its child A1 gives va1; Off is inactive and is skipped although it has
    // a View; root B comes last with vb.
    EXPECT_EQ(SceneObjectUtils::Find<View>(), (std::vector<View*>{va, va1, vb}));
}
