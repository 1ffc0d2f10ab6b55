/*
 * Checks the two ways to drive the train: StartTrain, which accelerates and reports passing a stop
 * through a callback, and Moveto, a routine that drives at constant speed and ends at its target.
 * Train places a controller at a chosen z with a chosen frame time, and the tests step frames and
 * compare speed and position. The finish report belongs to the controller and is used up by the
 * first finish, so a test that needs a new report needs a new Train.
 */
#include <gtest/gtest.h>

#include "platform/Time.h"
#include "support/TestWorld.h"
#include "train/TrainController.h"

namespace {
struct Train {
    TestWorld w;
    TrainController* train;
    explicit Train(float z = 0.f, float dt = 1.f / 60.f) : w(dt) {
        auto* go = w.scene().CreateObject("Train");
        go->transform().SetPosition({0, 0, z});
        train = go->AddComponent<TrainController>();
        w.Load();
    }
    float Z() const { return train->ZPosition(); }
};

// Runs a routine on a helper component and counts the frames until it ends.
struct Runner : Component {};
}  // namespace

TEST(TrainController, AcceleratingDriveApproachesMaxSpeedExponentially) {
    Train t;
    t.train->StartTrain(100.f, {});
    t.w.Frame();
    // A frame closes 5 * dt of the gap to the maximum of 2: from rest that gives 2 * 5 / 60 =
    // 0.167 units/s. The position then moves by this new speed, not by the old one of 0.
    EXPECT_NEAR(t.train->Speed(), 2.f * 5.f / 60.f, 1e-5f);
    EXPECT_NEAR(t.Z(), t.train->Speed() / 60.f, 1e-6f);
    EXPECT_TRUE(t.train->IsMove());
    t.w.Seconds(5.f);
    EXPECT_NEAR(t.train->Speed(), 2.f, 1e-3f);
    EXPECT_LE(t.train->Speed(), 2.f);
}

// At 0.25 s a frame the share 5 * 0.25 = 1.25 is above 1. It has to be capped, or the speed would
// overshoot to 2.5.
TEST(TrainController, LongFrameJumpsStraightToTargetSpeed) {
    Train t(0.f, 0.25f);
    t.train->StartTrain(100.f, {});
    t.w.Frame();
    EXPECT_FLOAT_EQ(t.train->Speed(), 2.f);
}

TEST(TrainController, FinishIsReportedOnceAndTheTrainKeepsRunning) {
    struct Case {
        const char* name;
        float start, stop;
        int framesToFinish;  // -1: never within the run
    };
    // -2 means that the finish has to come, while its frame is left open.
    const Case cases[] = {
        {"stop ahead", 0.f, 0.5f, -2},
        {"stop behind: first step", 10.f, 5.f, 1},
        {"stop exactly 0: never", -5.f, 0.f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Train t(c.start);
        int calls = 0, frame = 0, firstFrame = -1;
        t.train->StartTrain(c.stop, [&] {
            ++calls;
            if (firstFrame < 0) firstFrame = frame;
        });
        for (frame = 1; frame <= 600; ++frame) t.w.Frame();
        if (c.framesToFinish == -1) {
            EXPECT_EQ(calls, 0);
            EXPECT_GT(t.Z(), 0.f);  // drove past 0 without reporting
        } else {
            EXPECT_EQ(calls, 1);
            if (c.framesToFinish > 0) {
                EXPECT_EQ(firstFrame, c.framesToFinish);
            }
        }
        EXPECT_TRUE(t.train->IsMove());
    }
}

TEST(TrainController, SecondStartAfterFinishNeverCallsTheNewCallback) {
    Train t(10.f);
    int first = 0, second = 0;
    t.train->StartTrain(5.f, [&] { ++first; });
    t.w.Frame();
    t.train->StartTrain(50.f, [&] { ++second; });
    // About 120 units at 2 units/s, well past the second stop at 50, so a rearmed report would
    // have shown up.
    t.w.Seconds(60.f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_GT(t.Z(), 50.f);
}

// An empty callback uses up the report too; otherwise the second start, already past its stop,
// would call back at once.
TEST(TrainController, EmptyCallbackStillFinishes) {
    Train t(10.f);
    t.train->StartTrain(5.f, {});
    t.w.Frame();
    int calls = 0;
    t.train->StartTrain(5.f, [&] { ++calls; });
    t.w.Frame();
    EXPECT_EQ(calls, 0);
}

TEST(TrainController, StopHaltsAtOnceAndKeepsReportingTheLastSpeed) {
    Train t;
    // A stop of 0 never finishes, so only StopTrain ends this drive.
    t.train->StartTrain(0.f, {});
    t.w.Seconds(1.f);
    const float speed = t.train->Speed();
    t.train->StopTrain();
    const float z = t.Z();
    t.w.Frames(10);
    EXPECT_FALSE(t.train->IsMove());
    EXPECT_FLOAT_EQ(t.Z(), z);
    EXPECT_FLOAT_EQ(t.train->Speed(), speed);
    // Speed and FrameOffset keep their last driven values after a stop, so code that must know
    // whether the train is moving has to ask IsMove.
    EXPECT_NEAR(t.train->FrameOffset().z, speed * t.w.dt(), 1e-6f);
}

TEST(TrainController, MovetoDrivesAtCruisingSpeedAndEndsOneStepPast) {
    Train t(0.f);
    auto* runner = t.w.scene().CreateObject("Runner")->AddComponent<Runner>();
    t.w.Frame();  // the first move uses this frame's delta time
    auto h = runner->StartRoutine(t.train->Moveto(1.f));
    EXPECT_TRUE(h.IsRunning());
    EXPECT_FALSE(t.train->IsMove());
    int frames = 0;
    while (h.IsRunning() && frames < 1000) {
        t.w.Frame();
        ++frames;
        // The routine sets the speed back to 0 as it ends, so the cruising speed is checked only
        // while it runs.
        if (h.IsRunning()) {
            EXPECT_FLOAT_EQ(t.train->Speed(), 2.f);
        }
    }
    EXPECT_EQ(frames, 30);  // 2 units/s at 60 fps: 1/30 per move; the 30th move reaches 1, the next test ends it
    // Thirty additions of 1/30 may round to just under 1, hence the slack; the upper bound leaves
    // room for less than one further step.
    EXPECT_GE(t.Z(), 1.f - 1e-4f);
    EXPECT_LT(t.Z(), 1.f + 2.f / 60.f);
    EXPECT_FLOAT_EQ(t.train->Speed(), 0.f);
}

TEST(TrainController, MovetoAlreadyThereEndsWithoutMovingOrWaiting) {
    Train t(5.f);
    auto* runner = t.w.scene().CreateObject("Runner")->AddComponent<Runner>();
    t.w.Frame();
    // The target is tested before the first move, so the routine ends inside StartRoutine without
    // a frame.
    auto h = runner->StartRoutine(t.train->Moveto(5.f));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FLOAT_EQ(t.Z(), 5.f);
    EXPECT_FLOAT_EQ(t.train->Speed(), 0.f);
}
