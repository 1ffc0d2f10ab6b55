/*
 * Checks which points on the train are handed out to callers that want to jump aboard. JumpTrain
 * builds the carriages, and Defence runs a frame and starts the phase in which TrainJumpPoints
 * makes its choice: jump points and the last point from the rearmost active carriage, center
 * points from the active ones. Outside that phase the getters return null. Several tests draw
 * repeatedly, because one call hands out just one of the points that fit.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/GameStatesManager.h"
#include "core/ServiceLocator.h"
#include "support/TestWorld.h"
#include "train/TrainCenterPoint.h"
#include "train/TrainJumpPoint.h"
#include "train/TrainJumpPoints.h"
#include "train/TrainLastPoint.h"

namespace {
// A train with carriages along -z: each carriage holds a jump-point group with one take-off spot on
// each side (x = ±3.5), a center point and a last point.
struct JumpTrain {
    TestWorld w;
    TrainJumpPoints* points;
    std::vector<GameObject*> wagons;
    std::vector<TrainJumpPoint*> jumps;

    explicit JumpTrain(int wagonCount) {
        // Both have to be initialized first, as the tests and the subscriptions go through their
        // Current().
        GameStatesManager::Initialize();
        ServiceLocator::Initialize();
        auto* train = w.scene().CreateObject("Train");
        points = train->AddComponent<TrainJumpPoints>();
        for (int i = 0; i < wagonCount; ++i) {
            auto* wagon = w.scene().CreateObject("Wagon_" + std::to_string(i + 1), &train->transform());
            wagon->transform().SetLocalPosition({0, 0, -9.f * static_cast<float>(i)});
            wagons.push_back(wagon);
            auto* group = w.scene().CreateObject("Jumps", &wagon->transform());
            for (float side : {-1.f, 1.f}) {
                auto* jp = w.scene().CreateObject("Jump", &group->transform());
                // The take-off spot adds to the jump point: 2.2 + 1.3 = 3.5 sideways and 1.5 - 1.5
                // = 0 in height. Carriage i lies at z = -9i, so the second one has its spots at z
                // = -9 - 3 = -12.
                jp->transform().SetLocalPosition({side * 2.2f, 1.5f, -3.f});
                auto* start = w.scene().CreateObject("Start", &jp->transform());
                start->transform().SetLocalPosition({side * 1.3f, -1.5f, 0.f});
                auto* j = jp->AddComponent<TrainJumpPoint>();
                j->_startJumpPosition = &start->transform();
                jumps.push_back(j);
            }
            w.scene().CreateObject("Center", &wagon->transform())->AddComponent<TrainCenterPoint>();
            auto* last = w.scene().CreateObject("Last", &wagon->transform());
            last->transform().SetLocalPosition({0, 1.5f, -4.f});
            last->AddComponent<TrainLastPoint>();
        }
        // Called last, when the carriages and their points are in place.
        points->Fix();
    }
    void Defence() {
        // The points subscribe at their first frame, so without this one they would not be told
        // that the phase starts.
        w.Frame();
        GameStatesManager::Current()->StartState(GameProgressionState::Defence);
    }
};
}  // namespace

TEST(TrainJumpPoints, OnlyTheRearmostCarriageJumpPointsAreHandedOut) {
    JumpTrain t(2);
    t.Defence();
    // Two of the four jump points, whereas the center points below come from both carriages.
    ASSERT_EQ(t.points->AvailableJumpPoints().size(), 2u);
    for (TrainJumpPoint* j : t.points->AvailableJumpPoints()) EXPECT_TRUE(j->transform().IsChildOf(&t.wagons[1]->transform()));
    EXPECT_EQ(t.points->AvailableCenterPoints().size(), 2u);
    EXPECT_TRUE(t.points->GetLastPoint()->transform().IsChildOf(&t.wagons[1]->transform()));
}

TEST(TrainJumpPoints, InactiveCarriagesAtDefenceStartAreNeverUsed) {
    JumpTrain t(2);
    t.wagons[1]->SetActive(false);
    t.Defence();
    // Switching the carriage back on must not bring it back into use, as the choice was made when
    // the defence began. A single draw could hit carriage 1 by chance, so twenty are taken.
    t.wagons[1]->SetActive(true);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(t.points->GetJumpPoint()->transform().IsChildOf(&t.wagons[0]->transform()));
    EXPECT_TRUE(t.points->GetLastPoint()->transform().IsChildOf(&t.wagons[0]->transform()));
    EXPECT_EQ(t.points->AvailableCenterPoints().size(), 1u);
}

TEST(TrainJumpPoints, SideOfTheCallerPicksTheJumpPoints) {
    JumpTrain t(1);
    t.Defence();
    struct Case {
        float x;
        std::set<float> sides;  // signs of the take-off spots that may come back
    };
    // With the spots at ±3.5, the callers stand inside them, outside them and far out; in these
    // cases just the sign of x decides, and 0 allows both sides.
    const Case cases[] = {{2.f, {1.f}}, {5.f, {1.f}}, {10.f, {1.f}}, {-6.f, {-1.f}}, {-12.f, {-1.f}}, {0.f, {-1.f, 1.f}}};
    for (const Case& c : cases) {
        std::set<float> seen;
        // Gathers the sides seen over 40 draws. At x = 0 both have to turn up; if each were
        // equally likely, missing one would have a chance of 2 in 2^40.
        for (int i = 0; i < 40; ++i) seen.insert(t.points->GetJumpPoint(Vec3(c.x, 0, 0))->StartJumpPosition().x > 0 ? 1.f : -1.f);
        EXPECT_EQ(seen, c.sides) << "caller at x " << c.x;
    }
}

TEST(TrainJumpPoints, NothingIsAvailableBeforeDefenceAndItRegistersUnderItsInterface) {
    JumpTrain t(1);
    t.points->Register();
    EXPECT_EQ(ServiceLocator::Current()->Get<ITrainJumpPositions>(), t.points);
    t.w.Frame();
    GameStatesManager::Current()->StartState(GameProgressionState::Upgrade);
    // The upgrade phase makes no points available, so a caller has to be ready for null.
    EXPECT_EQ(t.points->GetJumpPoint(), nullptr);
    EXPECT_EQ(t.points->GetLastPoint(), nullptr);
}

// The spawner's first tick runs inside the defence start notification, possibly before the points
// have heard it: whoever asks first still gets the rear carriage's points.
TEST(TrainJumpPoints, AskedInTheDefenceStartBeforeTheyHeardItThePointsAreReady) {
    struct EarlyAsker : IGameState {
        TrainJumpPoints* points = nullptr;
        TrainJumpPoint* jump = nullptr;
        TrainLastPoint* last = nullptr;
        void OnStartState(GameProgressionState s) override {
            if (s != GameProgressionState::Defence) return;
            jump = points->GetJumpPoint(Vec3(3.f, 0.f, -20.f));
            last = points->GetLastPoint();
        }
        void OnStopState(GameProgressionState) override {}
    } asker;
    JumpTrain t(2);
    asker.points = t.points;
    // This has to come after the JumpTrain constructor, which initializes the manager, and before
    // Defence, whose frame lets the points subscribe.
    GameStatesManager::Current()->Sub(&asker);  // ahead of the points, which subscribe at their first frame
    t.Defence();
    ASSERT_NE(asker.jump, nullptr);
    EXPECT_TRUE(asker.jump->transform().IsChildOf(&t.wagons[1]->transform()));
    ASSERT_NE(asker.last, nullptr);
    EXPECT_TRUE(asker.last->transform().IsChildOf(&t.wagons[1]->transform()));
}
