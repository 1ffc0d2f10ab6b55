/*
 * Checks that a route marker keeps its own position: first taken from the transform, then
 * independent of it, so moving the object or writing the marker leaves the other unchanged.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "train/BasePoint.h"
#include "train/FinishPoint.h"

TEST(RouteMarker, PositionIsCapturedAtCreationAndOnlyChangesWhenWritten) {
    TestWorld w;
    auto* go = w.scene().CreateObject("Finish");
    go->transform().SetPosition({1, 2, 300});
    auto* finish = go->AddComponent<FinishPoint>();
    w.Load();
    go->transform().SetPosition({0, 0, 10});
    EXPECT_EQ(finish->Position(), Vec3(1, 2, 300));
    finish->SetPosition({0, 0, 50});
    EXPECT_EQ(finish->Position(), Vec3(0, 0, 50));
    EXPECT_EQ(go->transform().position(), Vec3(0, 0, 10));
}
