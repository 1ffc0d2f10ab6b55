// The wait system: delayed and next-frame callbacks, cancellation and failures.
#include <gtest/gtest.h>

#include "framework/WaitSystem.h"
#include "support/TestWorld.h"

namespace {
class Caller : public Component {};

// Each frame advances 0.1 s of game time. Members are initialised in the order they are declared,
// so the world must come before the objects made in it, and Load() runs once they all exist.
struct Fixture {
    TestWorld world{0.1f};
    GameObject* system = world.scene().CreateObject("System");
    WaitSystem* wait = system->AddComponent<WaitSystem>();
    Caller* caller = world.scene().CreateObject("Caller")->AddComponent<Caller>();
    Fixture() { world.Load(); }
};
}  // namespace

TEST(WaitSystem, RunsTheCallbackAfterTheDelayOfGameTime) {
    Fixture f;
    int calls = 0;
    f.wait->WaitRoutine(0.5f, f.caller, [&] { ++calls; });
    // Checks at 0.4 s and 0.6 s, either side of the 0.5 s delay. The fifth frame itself is not
    // tested, since repeated steps of 0.1 need not add up to exactly 0.5.
    f.world.Frames(4);
    EXPECT_EQ(calls, 0);
    f.world.Frames(2);
    EXPECT_EQ(calls, 1);
    f.world.Frames(5);
    EXPECT_EQ(calls, 1);
}

TEST(WaitSystem, FrameRoutineRunsInTheNextFrame) {
    Fixture f;
    int calls = 0;
    f.wait->WaitFrameRoutine(f.caller, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    f.world.Frame();
    EXPECT_EQ(calls, 1);
}

TEST(WaitSystem, AStoppedHandleNeverCallsBack) {
    Fixture f;
    int calls = 0;
    RoutineHandle h = f.wait->WaitRoutine(0.3f, f.caller, [&] { ++calls; });
    f.world.Frame();
    // Stopped after 0.1 s of the 0.3 s wait; the ten frames that follow go well past the time it
    // was due.
    h.Stop();
    f.world.Frames(10);
    EXPECT_EQ(calls, 0);
}

TEST(WaitSystem, ARaisingCallbackIsLoggedAndOtherWaitsGoOn) {
    Fixture f;
    int calls = 0;
    f.wait->WaitRoutine(0.2f, f.caller, [] { throw std::runtime_error("callback broke"); });
    f.wait->WaitRoutine(0.2f, f.caller, [&] { ++calls; });
    f.wait->WaitRoutine(0.4f, f.caller, [&] { ++calls; });
    // 0.6 s covers both delays. One counted wait falls due together with the failing one and the
    // other later, so 2 shows that neither was lost.
    f.world.Frames(6);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(f.world.log().Contains(LogLevel::Error, "callback broke"));
}

TEST(WaitSystem, CallbacksWithoutALiveTargetAreSkippedAndAnEmptyOneIsAnError) {
    Fixture f;
    int calls = 0;
    GameObject* doomed = f.world.scene().CreateObject("Doomed");
    auto* gone = doomed->AddComponent<Caller>();
    // Three waits that must not call back: a null target, a target destroyed while waiting and an
    // empty callback. Only the last is an error, hence the count of 1.
    f.wait->WaitRoutine(0.2f, nullptr, [&] { ++calls; });
    f.wait->WaitRoutine(0.2f, gone, [&] { ++calls; });
    f.wait->WaitRoutine(0.2f, f.caller, nullptr);
    f.world.scene().Destroy(doomed);
    f.world.Frames(4);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(f.world.log().Count(LogLevel::Error), 1);
    EXPECT_TRUE(f.world.log().Contains(LogLevel::Error, "callback is empty"));
}

TEST(WaitSystem, DeactivatingTheSystemObjectEndsPendingWaits) {
    Fixture f;
    int calls = 0;
    f.wait->WaitRoutine(0.2f, f.caller, [&] { ++calls; });
    f.wait->WaitFrameRoutine(f.caller, [&] { ++calls; });
    // Waits belong to the object that carries the WaitSystem, so switching it off ends them even
    // though the caller is still active.
    f.system->SetActive(false);
    f.world.Frames(5);
    EXPECT_EQ(calls, 0);
}
