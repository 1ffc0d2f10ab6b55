// GameManager owns the frame updater: clears it at creation, ticks it once per frame.
#include <gtest/gtest.h>

#include "core/Updater.h"
#include "level/GameManager.h"
#include "support/TestWorld.h"

namespace {
// Keeps the number of ticks and the time step of the latest one.
class Counter : public IUpdater {
public:
    int ticks = 0;
    float delta = 0;
    void GlobalUpdate(float deltaTime) override {
        ++ticks;
        delta = deltaTime;
    }
};
}  // namespace

TEST(GameManagerTest, ClearsTheUpdaterAtCreationAndTicksItEveryFrame) {
    Counter leftover, live;
    Updater::Add(&leftover);  // from a previous level
    TestWorld w(0.05f);
    w.scene().CreateObject("GameManager")->AddComponent<GameManager>();
    w.Load();
    // Checked after the load and before live is added: the leftover has been dropped and nothing
    // else registered. Adding live any earlier would risk losing it to the same clear.
    EXPECT_EQ(Updater::Count(), 0u);
    Updater::Add(&live);
    w.Frames(3);
    EXPECT_EQ(leftover.ticks, 0);
    EXPECT_EQ(live.ticks, 3);
    EXPECT_FLOAT_EQ(live.delta, 0.05f);
    // The updater points at counters on this test's stack, so it must be emptied before they go
    // out of scope.
    Updater::Clear();
}

// The frames run as before, but without the component that drives the updater a registered counter
// stays at 0.
TEST(GameManagerTest, WithoutAGameManagerNothingTicks) {
    Counter live;
    TestWorld w;
    w.Load();
    Updater::Add(&live);
    w.Frames(3);
    EXPECT_EQ(live.ticks, 0);
    Updater::Clear();
}
