// The smoothed look-at.
#include <gtest/gtest.h>

#include <cmath>

#include "support/TestWorld.h"
#include "util/LookAtMyTarget.h"

// The calls build on one another, since each starts from the rotation the previous one left.
TEST(LookAtMyTarget, FractionOneSnapsZeroKeepsAndHalfGoesPartWay) {
    TestWorld w;
    Transform& t = w.scene().CreateObject("Turret")->transform();
    t.SetPosition(Vec3(0, 0, 0));
    const Vec3 target(10, 0, 0);  // to the right: a quarter turn from +z

    LookAtMyTarget::LookAtThis(t, target, 0.f);
    EXPECT_NEAR(glm::dot(t.forward(), Vec3(0, 0, 1)), 1.f, 1e-5f);

    LookAtMyTarget::LookAtThis(t, target, 0.5f);
    // Rounding can push the dot product slightly past 1, where acos returns NaN, hence the clamp.
    // Half of the 90 degree turn is 45.
    EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(glm::dot(t.forward(), Vec3(0, 0, 1)), -1.f, 1.f))), 45.f, 0.1f);

    LookAtMyTarget::LookAtThis(t, target, 1.f);
    EXPECT_NEAR(glm::dot(t.forward(), Vec3(1, 0, 0)), 1.f, 1e-5f);

    LookAtMyTarget::LookAtThis(t, Vec3(0, 0, -10), 7.f);  // clamped to 1
    EXPECT_NEAR(glm::dot(t.forward(), Vec3(0, 0, -1)), 1.f, 1e-5f);

    // Target and position coincide, so the difference is a zero vector that cannot be normalised.
    LookAtMyTarget::LookAtThis(t, t.position(), 1.f);  // no direction: unchanged
    EXPECT_NEAR(glm::dot(t.forward(), Vec3(0, 0, -1)), 1.f, 1e-5f);
}
