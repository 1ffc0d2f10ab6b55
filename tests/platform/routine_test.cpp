// Routines: synchronous start, each kind of wait, stopping, ownership and failures.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace {
// The log records how far a routine has come, so the tests can tell which wait is holding it.
class Runner : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;

    // The same flag drives both conditions: Until holds while it is false, and While then holds
    // for as long as it stays true.
    Routine Steps() {
        log.push_back("begin");
        co_await Wait::NextFrame();
        log.push_back("frame");
        co_await Wait::Seconds(0.5f);
        log.push_back("seconds");
        // The condition is asked again on later frames through the captured pointer, so the
        // routine must not outlive its component.
        co_await Wait::Until([this] { return flag; });
        log.push_back("until");
        co_await Wait::While([this] { return flag; });
        log.push_back("while");
    }
    Routine Child() {
        log.push_back("child");
        co_await Wait::NextFrame();
        log.push_back("child done");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent after child");
    }
    Routine Forever() {
        for (;;) {
            log.push_back("tick");
            co_await Wait::NextFrame();
        }
    }
    Routine Failing() {
        co_await Wait::NextFrame();
        throw std::runtime_error("broken routine");
    }
    // The co_return is what makes this function a coroutine, since it has no wait of its own.
    Routine Immediate() {
        log.push_back("immediate");
        co_return;
    }
};

struct RoutineTest : ::testing::Test {
    // Frames last 0.1 s, so the half-second wait takes about five of them.
    TestWorld w{0.1f};
    Runner* r = nullptr;
    void SetUp() override {
        r = w.scene().CreateObject("Runner")->AddComponent<Runner>();
        w.Load();
    }
};
}  // namespace

TEST_F(RoutineTest, RunsSynchronouslyToTheFirstWaitThenHonoursEachWait) {
    RoutineHandle h = r->StartRoutine(r->Steps());
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(h.IsRunning());
    w.Frame();
    EXPECT_EQ(r->log.back(), "frame");
    w.Frames(4);  // 0.4 s of the 0.5 s wait
    EXPECT_EQ(r->log.back(), "frame");
    // Two frames and not one, so the result does not hang on whether five float steps of 0.1 add
    // up to 0.5 exactly. A sixth frame does no harm, as the flag still holds the routine at the
    // next wait.
    w.Frames(2);
    EXPECT_EQ(r->log.back(), "seconds");
    w.Frames(3);
    EXPECT_EQ(r->log.back(), "seconds");  // condition still false
    r->flag = true;
    w.Frame();
    EXPECT_EQ(r->log.back(), "until");
    w.Frames(2);
    EXPECT_EQ(r->log.back(), "until");  // waits while the flag holds
    r->flag = false;
    w.Frame();
    EXPECT_EQ(r->log.back(), "while");
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
    r->StartRoutine(r->Parent());
    EXPECT_EQ(r->log, (std::vector<std::string>{"child"}));
    w.Frame();
    // The parent goes on in the very frame in which the child ends, without losing one.
    EXPECT_EQ(r->log, (std::vector<std::string>{"child", "child done", "parent after child"}));
}

TEST_F(RoutineTest, AwaitingARunningHandle) {
    RoutineHandle child = r->StartRoutine(r->Child());
    // The lambda takes parameters instead of captures: parameters are copied into the coroutine's
    // own frame, while captures stay in the lambda object and are lost with it.
    auto waiter = [](Runner* self, RoutineHandle other) -> Routine {
        co_await other;
        self->log.push_back("waited");
    };
    r->StartRoutine(waiter(r, child));
    w.Frames(2);
    EXPECT_EQ(r->log, (std::vector<std::string>{"child", "child done", "waited"}));
}

TEST_F(RoutineTest, AFinishedRoutineHasAnEmptyHandle) {
    RoutineHandle h = r->StartRoutine(r->Immediate());
    EXPECT_EQ(r->log, (std::vector<std::string>{"immediate"}));
    // The body ended inside StartRoutine, before the handle was returned.
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, StopByHandleAndByDeactivation) {
    RoutineHandle h = r->StartRoutine(r->Forever());
    w.Frame();
    r->StopRoutine(h);
    w.Frames(3);
    // One tick from the start and one from the frame; the three frames after the stop add none.
    EXPECT_EQ(r->log.size(), 2u);

    r->log.clear();
    RoutineHandle again = r->StartRoutine(r->Forever());
    r->gameObject()->SetActive(false);
    EXPECT_FALSE(again.IsRunning());
    r->gameObject()->SetActive(true);
    w.Frames(3);
    EXPECT_EQ(r->log.size(), 1u);  // not resumed by reactivation
}

TEST_F(RoutineTest, StoppedWhenTheOwnerIsDestroyed) {
    RoutineHandle h = r->StartRoutine(r->Forever());
    w.scene().Destroy(r->gameObject());
    w.Frame();
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    RoutineHandle bad = r->StartRoutine(r->Failing());
    RoutineHandle good = r->StartRoutine(r->Forever());
    // The failing routine throws in the first of these frames. It was started first, so the other
    // one has to survive a failure that comes ahead of it.
    w.Frames(2);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "broken routine"));
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDeactivateItsOwner) {
    auto selfStop = [](Runner* self) -> Routine {
        self->log.push_back("a");
        self->gameObject()->SetActive(false);  // stops this very routine while it runs
        // A stop cannot cut the body off in the middle, so "b" is still written; the routine ends
        // at its next wait.
        self->log.push_back("b");
        co_await Wait::NextFrame();
        self->log.push_back("never");
    };
    RoutineHandle h = r->StartRoutine(selfStop(r));
    // All of this took place inside StartRoutine, so the handle comes back already stopped.
    EXPECT_FALSE(h.IsRunning());
    w.Frames(2);
    EXPECT_EQ(r->log, (std::vector<std::string>{"a", "b"}));
}
