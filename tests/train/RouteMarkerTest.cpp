#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "train/BasePoint.h"
#include "train/FinishPoint.h"
#include "train/MultiplierUtils.h"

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

TEST(MultiplierUtils, GeometricPriceIsTruncated) {
    const int expected[] = {100, 150, 225, 337, 506};
    for (int level = 0; level < 5; ++level) EXPECT_EQ(MultiplierUtils::CalculateMultiplier(100.f, 1.5f, level), expected[level]);
    EXPECT_EQ(MultiplierUtils::CalculateMultiplier(MultiplierValue{99.9f, 1.f}, 3), 99);
}

TEST(MultiplierUtils, PriceBeyondTheIntegerRangeSaturates) {
    EXPECT_EQ(MultiplierUtils::CalculateMultiplier(100.f, 10.f, 20), 2147483647);
}
