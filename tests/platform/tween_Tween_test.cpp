/*
 * Drives tweens frame by frame in a TestWorld and checks the target's position or rotation, the
 * callbacks and the handle after chosen frames. The fixture steps 0.01 s per frame, so a duration
 * in seconds times 100 is its length in frames, and most expected numbers below come from that. A
 * tween is started by a static call, may be chained with ease and callbacks, and then moves as the
 * world runs frames. The last test drops the fixture and starts its tween from a component's
 * Update under several frame times.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenRunner.h"
#include "support/TestWorld.h"

namespace {
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The parent stands at x = 10 so that local and world positions differ: the box is at (0, 1, 0)
// locally and at (10, 1, 0) in the world. A tween that mixed up the two spaces would miss by 10
// units.
struct TweenFixture : ::testing::Test {
    TestWorld world{0.01f};
    GameObject* parent = nullptr;
    GameObject* box = nullptr;
    void SetUp() override {
        parent = world.scene().CreateObject("Parent");
        parent->transform().SetPosition(Vec3(10, 0, 0));
        box = world.scene().CreateObject("Box", &parent->transform());
        box->transform().SetLocalPosition(Vec3(0, 1, 0));
        world.Load();
    }
    Transform& t() { return box->transform(); }
};

struct JumpCase {
    bool local;
    int jumps;
    float power;
};
struct JumpTest : TweenFixture, ::testing::WithParamInterface<JumpCase> {};
}  // namespace

TEST_P(JumpTest, HopsPeakAtThePowerAndEndExactlyOnTheTarget) {
    const JumpCase c = GetParam();
    // Start and end are taken in the space the case moves in, so the world case runs from (10, 1,
    // 0) to (14, 3, 8) and the local ones from (0, 1, 0) to (4, 3, 8).
    const Vec3 start = c.local ? t().localPosition() : t().position();
    const Vec3 end = start + Vec3(4, 2, 8);
    Tween tween = c.local ? Tween::LocalJump(t(), end, c.power, c.jumps, 1.f) : Tween::Jump(t(), end, c.power, c.jumps, 1.f);
    auto now = [&] { return c.local ? t().localPosition() : t().position(); };
    float highestAboveLine = 0.f;
    float firstApexTime = -1.f;
    for (int frame = 1; frame <= 100; ++frame) {
        world.Frame();
        const float u = std::min(1.f, frame * 0.01f);
        const Vec3 line = glm::mix(start, end, u);
        EXPECT_NEAR(now().x, line.x, 1e-3f) << "horizontal progress is linear";
        // Height is measured from the sloping line between start and end, which itself rises by 2,
        // so the power is the hop's height over that line and not over the start.
        const float above = now().y - line.y;
        // The small margin keeps the time of the first apex: a second hop of equal height must not
        // replace it through rounding.
        if (above > highestAboveLine + 1e-6f) {
            highestAboveLine = above;
            firstApexTime = u;
        }
    }
    EXPECT_NEAR(highestAboveLine, c.power, 2e-3f);
    // One hop peaks at 0.5 s and two hops peak first at 0.25 s. The tolerance is just over one
    // frame, since the peak is sampled at whole frames.
    EXPECT_NEAR(firstApexTime, 0.5f / c.jumps, 0.011f) << "the apex is in the middle of the first hop";
    EXPECT_EQ(now(), end) << "exactly on the end point";
    EXPECT_FALSE(tween.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Kinds, JumpTest,
                         ::testing::Values(JumpCase{false, 1, 5.f}, JumpCase{true, 1, 3.f}, JumpCase{true, 2, 1.5f}));

TEST_F(TweenFixture, LocalJumpRidesAlongWithAMovingParent) {
    // The jump takes 50 of the 60 frames, so the parent goes on moving for ten more after the box
    // has landed on its origin.
    Tween::LocalJump(t(), Vec3(0, 0, 0), 2.f, 1, 0.5f);
    for (int i = 0; i < 60; ++i) {
        parent->transform().Translate(Vec3(0, 0, 0.1f));
        world.Frame();
    }
    EXPECT_EQ(t().localPosition(), Vec3(0));
    ExpectNear(t().position(), parent->transform().position());
}

TEST_F(TweenFixture, CallbacksRunEachFrameThenOnceOnCompletion) {
    std::vector<std::string> calls;
    // Declared before the assignment because the completion callback captures the handle by
    // reference and reads it when the tween ends.
    Tween tween;
    tween = Tween::LocalMove(t(), Vec3(5, 1, 0), 0.05f)
                .OnUpdate([&] { calls.push_back("update " + std::to_string(t().localPosition().x > 4.999f)); })
                .OnComplete([&] { calls.push_back(std::string("complete, handle active: ") + (tween.IsActive() ? "yes" : "no")); });
    EXPECT_TRUE(tween.IsActive());
    world.Frames(8);
    // 0.05 s is five frames, one update each. With the default ease the fourth frame is at 0.96 of
    // the way, x = 4.8, so it still logs 0, and the fifth is on the target. The handle already
    // reads as inactive inside the completion callback, and the three spare frames add nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"update 0", "update 0", "update 0", "update 0", "update 1",
                                               "complete, handle active: no"}));
    EXPECT_FALSE(tween.IsActive());
    tween.Kill();  // an empty handle is ignored
}

TEST_F(TweenFixture, KillStopsWhereItStandsWithoutCallbacks) {
    int completes = 0, updates = 0;
    Tween tween = Tween::Jump(t(), Vec3(20, 1, 0), 2.f, 1, 1.f).OnComplete([&] { ++completes; }).OnUpdate([&] { ++updates; });
    world.Frames(30);
    const Vec3 midway = t().position();
    Tween copy = tween;
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(copy.IsActive()) << "every copy of the handle reads as empty";
    world.Frames(100);
    EXPECT_EQ(t().position(), midway);
    EXPECT_EQ(completes, 0);
    // One update for each frame before the kill and none in the 100 frames after it, although the
    // tween had 70 frames left to run.
    EXPECT_EQ(updates, 30);

    Tween finish = Tween::LocalMove(t(), Vec3(-3, 0, 0), 1.f).OnComplete([&] { ++completes; });
    world.Frame();
    // The completion callback runs inside this call, before another frame passes, and the frames
    // that follow must not run it a second time.
    finish.Kill(true);
    EXPECT_EQ(t().localPosition(), Vec3(-3, 0, 0)) << "Kill(true) jumps to the end";
    EXPECT_EQ(completes, 1);
    world.Frames(5);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenFixture, DestroyedTargetEndsSilently) {
    int calls = 0;
    Tween tween = Tween::LocalMove(t(), Vec3(5, 0, 0), 0.5f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    world.Frame();
    world.scene().Destroy(box);
    world.Frames(2);  // the destroy happens at the end of the frame
    // Counted after the destroy has taken effect, because updates may still arrive while the box
    // exists. From here neither an update nor a completion may follow.
    const int before = calls;
    world.Frames(60);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(world.scene().Module<TweenRunner>().activeCount(), 0);
}

TEST_F(TweenFixture, LocalRotateTakesTheShortestWay) {
    t().SetLocalEulerAngles(Vec3(0, 350, 0));
    Tween::LocalRotate(t(), Vec3(0, 10, 0), 1.f).SetEase(Ease::Linear);
    world.Frames(50);
    const float yaw = t().localEulerAngles().y;
    // Both sides of the wrap are accepted, as a yaw at 0 may come back slightly above 0 or
    // slightly below 360.
    EXPECT_TRUE(yaw < 0.5f || yaw > 359.5f) << "half way from 350 to 10 is 0, not 180: " << yaw;
    world.Frames(50);
    EXPECT_NEAR(t().localEulerAngles().y, 10.f, 1e-3f);
}

TEST_F(TweenFixture, MovesEaseOutByDefault) {
    Tween::LocalMove(t(), Vec3(0, 1, 10), 1.f);
    world.Frames(50);
    // 1 - (1 - 0.5)^2 = 0.75, and 0.75 of the 10 units is 7.5.
    EXPECT_NEAR(t().localPosition().z, 7.5f, 1e-2f) << "OutQuad: three quarters of the way at half time";
}

TEST_F(TweenFixture, TweenStartedInACallbackBeginsNextFrameAndZeroDurationEndsAtOnce) {
    Tween second;
    Tween::LocalMove(t(), Vec3(1, 1, 0), 0.f).OnComplete([&] {
        // The new tween must not advance in the frame that started it: x is still 1 after that
        // frame, then 1.5 and 2 over the two frames that 0.02 s takes.
        second = Tween::LocalMove(t(), Vec3(2, 1, 0), 0.02f).SetEase(Ease::Linear);
    });
    world.Frame();
    EXPECT_EQ(t().localPosition(), Vec3(1, 1, 0));
    EXPECT_TRUE(second.IsActive());
    world.Frame();
    EXPECT_NEAR(t().localPosition().x, 1.5f, 1e-4f);
    world.Frame();
    EXPECT_EQ(t().localPosition(), Vec3(2, 1, 0));
    EXPECT_FALSE(second.IsActive());
}

namespace {
// Starts a tween from inside a frame (as game code does, in an update), then counts the frames until
// it completes.
struct TweenStarter : Component {
    float duration = 1.f;
    int startOnFrame = 3;
    // -1 means not yet, which lets the test tell a tween that never completed from one that did.
    int frame = 0, startedOn = -1, completedOn = -1;
    Tween tween;
    void Update() override {
        if (++frame != startOnFrame) return;
        startedOn = frame;
        tween = Tween::LocalMove(transform(), Vec3(1, 0, 0), duration).OnComplete([this] { completedOn = frame; });
    }
};
}  // namespace

TEST(TweenDuration, ATweenLastsItsDurationAtAnyFixedFrameTime) {
    for (const float dt : {1.f / 30.f, 1.f / 60.f, 1.f / 144.f, 0.05f, 0.1f, 0.3f}) {
        for (const float duration : {0.25f, 0.74f, 1.f, 1.5f}) {
            TestWorld world{dt};
            auto* starter = world.scene().CreateObject("Starter")->AddComponent<TweenStarter>();
            starter->duration = duration;
            // The ten extra frames cover the start on frame 3 and the rounding up to a whole
            // frame. For 0.74 s at 0.3 s per frame this gives 2 + 10 = 12 frames, while the tween
            // needs 3 + 3.
            world.Frames(static_cast<int>(duration / dt) + 10);
            ASSERT_GE(starter->completedOn, 0) << "dt " << dt << " duration " << duration;
            const float lasted = static_cast<float>(starter->completedOn - starter->startedOn) * dt;
            EXPECT_GE(lasted, duration - 1e-4f) << "dt " << dt << " duration " << duration;
            // A tween ends on the first frame that reaches its duration, so it may run over by
            // less than one frame. One second at 0.3 s takes 4 frames, 1.2 s, which is inside 1.0
            // to 1.3. At 0.1 s an eleventh frame would fail here.
            EXPECT_LT(lasted, duration + dt - 1e-4f) << "dt " << dt << " duration " << duration;
        }
    }
}
