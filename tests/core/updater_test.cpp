// Frame updater: one entry per object, list order, changes during a tick take effect next tick.
#include "core/Updater.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace {
// Tests the static Updater, which calls GlobalUpdate on its listed entries at each tick. Recorder
// and StickyComponent log their calls in this vector, while UpdatingComponent counts its own. The
// list is shared by the whole program, so the fixture clears it before and after each test.
// Recorders are added by hand; the last two tests use components that add themselves from their
// lifecycle callbacks.
std::vector<std::string> calls;

class Recorder : public IUpdater {
public:
    explicit Recorder(std::string name) : name(std::move(name)) {}
    std::string name;
    std::function<void()> during;  // runs inside the callback
    // Starts at a value no tick here passes, so reading 0.25 proves that the callback ran.
    float lastDelta = -1;
    void GlobalUpdate(float deltaTime) override {
        calls.push_back(name);
        lastDelta = deltaTime;
        if (during) during();
    }
};

class UpdaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Updater::Clear();
        calls.clear();
    }
    // The list outlives the fixture that owns a, b and c, so their entries have to go before those
    // objects are destroyed.
    void TearDown() override { Updater::Clear(); }
    std::vector<std::string> Tick() {
        // Clearing first makes each returned list cover exactly one tick.
        calls.clear();
        Updater::Tick(0.25f);
        return calls;
    }
    using Names = std::vector<std::string>;
    Recorder a{"a"}, b{"b"}, c{"c"};
};
}  // namespace

TEST_F(UpdaterTest, AddingAgainMovesTheEntryToTheEnd) {
    Updater::Add(&a);
    Updater::Add(&b);
    // The list goes from a, b to b, a. A plain append would give a, b, a and a count of 3.
    Updater::Add(&a);
    EXPECT_EQ(Updater::Count(), 2u);
    EXPECT_EQ(Tick(), (Names{"b", "a"}));
    EXPECT_FLOAT_EQ(a.lastDelta, 0.25f);
}

TEST_F(UpdaterTest, RemoveAndClear) {
    Updater::Add(&a);
    Updater::Add(&b);
    Updater::Remove(&c);  // never added
    EXPECT_EQ(Tick(), (Names{"a", "b"}));
    Updater::Remove(&a);
    EXPECT_EQ(Tick(), (Names{"b"}));
    Updater::Clear();
    EXPECT_EQ(Tick(), Names{});
}

// Removed entries wait in place for a compaction that comes only now and then: until and after
// it, the list ticks the living in order and an entry removed and added again ticks once, last.
TEST_F(UpdaterTest, ManyRemovalsKeepTheOrderBeforeAndAfterTheListIsCompacted) {
    std::vector<Recorder> crowd;
    crowd.reserve(12);
    for (int i = 0; i < 12; ++i) crowd.emplace_back(std::to_string(i));
    for (Recorder& r : crowd) Updater::Add(&r);
    Names expected;
    for (int i = 0; i < 12; ++i) expected.push_back(std::to_string(i));
    auto drop = [&](int i) {
        Updater::Remove(&crowd[i]);
        std::erase(expected, crowd[i].name);
    };
    for (int i : {1, 4}) drop(i);  // too few to compact
    EXPECT_EQ(Tick(), expected);
    Updater::Add(&crowd[4]);
    expected.push_back("4");
    EXPECT_EQ(Tick(), expected);
    for (int i : {0, 7, 9, 11}) drop(i);  // now a quarter and more
    EXPECT_EQ(Tick(), expected);
    EXPECT_EQ(Updater::Count(), expected.size());
    EXPECT_FALSE(Updater::Contains(&crowd[7]));
    EXPECT_TRUE(Updater::Contains(&crowd[4]));
    Updater::Add(&crowd[7]);
    Updater::Remove(&crowd[4]);
    std::erase(expected, "4");
    expected.push_back("7");
    EXPECT_EQ(Tick(), expected);
    Updater::Clear();  // the crowd goes before the fixture's TearDown would reach it
}

TEST_F(UpdaterTest, ChangesDuringATickTakeEffectNextTick) {
    Updater::Add(&a);
    Updater::Add(&b);
    a.during = [&] {
        Updater::Remove(&a);  // itself: still called this tick
        Updater::Remove(&b);  // a later entry: still called this tick
        Updater::Add(&c);     // new: first called next tick
    };
    EXPECT_EQ(Tick(), (Names{"a", "b"}));
    a.during = nullptr;
    EXPECT_EQ(Tick(), (Names{"c"}));
}

TEST_F(UpdaterTest, ExceptionEndsTheTickAndLeavesTheList) {
    Updater::Add(&a);
    Updater::Add(&b);
    a.during = [] { throw std::runtime_error("boom"); };
    // Cleared by hand because the next tick goes straight to Updater and bypasses the helper.
    calls.clear();
    EXPECT_THROW(Updater::Tick(0.1f), std::runtime_error);
    EXPECT_EQ(calls, (Names{"a"}));
    a.during = nullptr;
    // Both names return, so the throw removed neither a, which raised it, nor b, which was not
    // reached.
    EXPECT_EQ(Tick(), (Names{"a", "b"}));
}

namespace {
class UpdatingComponent : public Component, public IUpdater {
public:
    int ticks = 0;
    void OnEnable() override { Updater::Add(this); }
    void OnDisable() override { Updater::Remove(this); }
    void GlobalUpdate(float) override { ++ticks; }
};
// Never removes itself, like the player.
class StickyComponent : public Component, public IUpdater {
public:
    void Start() override { Updater::Add(this); }
    void GlobalUpdate(float) override { calls.push_back("sticky"); }
};
}  // namespace

TEST_F(UpdaterTest, ComponentsTickOnlyWhileEnabled) {
    TestWorld w;
    auto* u = w.scene().CreateObject("U")->AddComponent<UpdatingComponent>();
    w.Load();
    Updater::Tick(0.1f);
    u->SetEnabled(false);
    Updater::Tick(0.1f);
    u->SetEnabled(true);
    Updater::Tick(0.1f);
    // The first and third ticks count and the second falls while the component is disabled: 1 + 0
    // + 1 = 2.
    EXPECT_EQ(u->ticks, 2);
}

TEST_F(UpdaterTest, DestroyedUpdaterThatStayedInTheListIsSkipped) {
    TestWorld w;
    GameObject* go = w.scene().CreateObject("Sticky");
    go->AddComponent<StickyComponent>();
    w.Frame();
    EXPECT_EQ(Tick(), (Names{"sticky"}));
    w.scene().Destroy(go);
    w.Frame();
    // StickyComponent never calls Remove, so the empty result depends on the updater passing over
    // an entry whose object is destroyed.
    EXPECT_EQ(Tick(), Names{});
}
