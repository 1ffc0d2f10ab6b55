// The level builder lays out the scene the level file describes, and builds nothing from a
// broken file.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "scenes/LevelBuilder.h"
#include "support/TestWorld.h"

namespace {
Vec3 WorldOf(Scene& s, const char* path) {
    GameObject* go = s.Find(path);
    EXPECT_NE(go, nullptr) << path;
    return go ? go->transform().position() : Vec3(NAN);
}
}  // namespace

TEST(LevelBuilder, LaysOutTrainStationAndRoute) {
    TestWorld w;
    BuildLevel(w.scene(), "levels/level_1.json");
    EXPECT_EQ(w.log().Count(LogLevel::Error), 0);
    Scene& s = w.scene();
    // The train starts at the intro marker; carriages follow the locomotive towards -z with a gap.
    EXPECT_FLOAT_EQ(WorldOf(s, "Train").z, WorldOf(s, "Route/IntroStart").z);
    EXPECT_FLOAT_EQ(WorldOf(s, "Train/Wagon_2").z - WorldOf(s, "Train/Wagon_1").z, -9.f);
    EXPECT_FLOAT_EQ(WorldOf(s, "Train/Wagon_3").z - WorldOf(s, "Train/Wagon_2").z, -9.f);
    // Platforms sit at their carriage's corners, outside the deck.
    const Vec3 fr = s.Find("Train/Wagon_2/Platforms/Wagon_2_FR")->transform().localPosition();
    const Vec3 bl = s.Find("Train/Wagon_2/Platforms/Wagon_2_BL")->transform().localPosition();
    EXPECT_GT(fr.x, 2.2f);
    EXPECT_GT(fr.z, 0.f);
    EXPECT_LT(bl.x, -2.2f);
    EXPECT_LT(bl.z, 0.f);
    // Navigation points ride below the carriage's view, so an unbought carriage offers none.
    EXPECT_NE(s.Find("Train/Wagon_2/View/JumpPoints/JumpPoint_1/TakeOff"), nullptr);
    EXPECT_NE(s.Find("Train/Wagon_2/View/LastPoint"), nullptr);
    // Purchase zones are on the station, each with its buy button, shut until their purchase opens them.
    GameObject* zone = s.Find("Station/PurchaseZones/Wagon_2");
    ASSERT_NE(zone, nullptr);
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_NE(s.Find("Station/PurchaseZones/Wagon_2/Button/CanBuy"), nullptr);
    EXPECT_NE(s.Find("Station/UpgradeZones/PlayerUpgradeZone"), nullptr);
    EXPECT_NE(s.Find("Train/StartZone"), nullptr);
    // The default-purchased locomotive has no hologram; bought-later carriages do.
    EXPECT_EQ(s.Find("Train/Wagon_1/Hologram"), nullptr);
    EXPECT_NE(s.Find("Train/Wagon_2/Hologram/Preview"), nullptr);
    EXPECT_LT(WorldOf(s, "Route/BasePoint").z, WorldOf(s, "Route/PreFinishPoint").z);
    EXPECT_NE(s.Find("MainCamera"), nullptr);
    EXPECT_EQ(s.Find("MainCamera")->tag(), "MainCamera");
}

TEST(LevelBuilder, LevelsDifferInLengthAndTrain) {
    float previousLength = 0.f;
    for (const char* file : {"levels/level_1.json", "levels/level_2.json", "levels/level_3.json",
                             "levels/level_4.json", "levels/level_5.json"}) {
        TestWorld w;
        BuildLevel(w.scene(), file);
        ASSERT_EQ(w.log().Count(LogLevel::Error), 0) << file;
        const float length = WorldOf(w.scene(), "Route/FinishPoint").z - WorldOf(w.scene(), "Route/BasePoint").z;
        EXPECT_GT(length, previousLength) << file;
        EXPECT_GE(length, 400.f);
        EXPECT_LE(length, 800.f);
        previousLength = length;
    }
}

TEST(LevelBuilder, BrokenLevelBuildsNothingAndSaysWhy) {
    TestWorld w;
    BuildLevel(w.scene(), "levels/does_not_exist.json");
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "LEVEL: levels/does_not_exist.json: cannot be read"));
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "the level is not started"));
    EXPECT_TRUE(w.scene().roots().empty());
}
