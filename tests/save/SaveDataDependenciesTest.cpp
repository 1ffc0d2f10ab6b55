/*
 * Checks rules that wait for a set of flags and then run a callback once. SubOnUpdate enters a
 * rule and its keys in the current SaveManager's DependenciesManager; a write or commit of one of
 * those keys wakes the rule, which checks its flags, each in its own mode, and leaves the list
 * when all hold. The tests set flags through Write and follow the list through Waiting.
 * SaveFixture renews the stores for each test, so no rule carries over.
 */
#include "save/SaveDataDependencies.h"

#include <memory>
#include <stdexcept>

#include "SaveFixture.h"

namespace {
// The number is cast to a WagonID just to get a distinct key. The key does not depend on the mode,
// so Key serves instant and temporary flags alike.
BoolSaveData Flag(int wagon, SaveMode mode = SaveMode::Instant) {
    BoolSaveData flag;
    flag.SaveMode = mode;
    flag.WagonID = static_cast<WagonID>(wagon);
    return flag;
}
std::string Key(int wagon) { return Flag(wagon).SavableStringID(); }

// Held by pointer because waiting entries refer to the rule by address, and so that a test can
// destroy it at a chosen moment.
std::unique_ptr<SaveDataDependencies> Rule(std::initializer_list<BoolSaveData> flags) {
    auto rule = std::make_unique<SaveDataDependencies>();
    rule->_dependencies = flags;
    return rule;
}

class SaveDataDependenciesTest : public SaveFixture {
protected:
    static const std::vector<SaveDataDependenciesManager::DependencyData>& Waiting() {
        return Save().DependenciesManager.Dependencies();
    }
    static void Write(int wagon, int value, SaveMode mode = SaveMode::Instant) { Save().SetValue(Key(wagon), value, mode); }
};
}  // namespace

TEST_F(SaveDataDependenciesTest, WaitsUntilEveryFlagHoldsThenRunsOnce) {
    auto rule = Rule({Flag(0), Flag(1)});
    EXPECT_FALSE(rule->Check());
    int runs = 0;
    rule->SubOnUpdate([&] { ++runs; });
    // Wakes the rule, but flag 1 is still unset, so the entry stays in the list.
    Write(0, 1);
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(Waiting().size(), 1u);
    Write(3, 1);  // a key no rule mentions
    Write(1, 0);  // wakes the rule, which does not hold yet
    EXPECT_EQ(runs, 0);
    Write(1, 1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Waiting().empty());
    Write(1, 1);
    Write(0, 1);
    EXPECT_EQ(runs, 1);

    // Writing a flag back to 0 wakes a rule without releasing it.
    auto other = Rule({Flag(2)});
    other->SubOnUpdate([&] { ++runs; });
    Write(2, 0);
    EXPECT_EQ(Waiting().size(), 1u);
    EXPECT_EQ(runs, 1);
}

TEST_F(SaveDataDependenciesTest, SecondSubscribeReplacesTheCallbackAndKeepsTheFirstKeys) {
    auto rule = Rule({Flag(0)});
    int first = 0, second = 0;
    rule->SubOnUpdate([&] { ++first; });
    // The keys to wait on were taken at the first subscribe, while the check reads this list as it
    // stands when the rule is woken.
    rule->_dependencies = {Flag(1)};
    rule->SubOnUpdate([&] { ++second; });
    ASSERT_EQ(Waiting().size(), 1u);
    EXPECT_EQ(Waiting()[0].DependenciesID, std::vector<std::string>{Key(0)});
    // Goes around SaveManager, so the flag is set without waking anyone.
    PlayerPrefs::SetInt(Key(1), 1);  // the rule now checks flag 1, but waits on key 0
    Write(0, 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SaveDataDependenciesTest, TemporaryWritesWakeRulesThatReadInTheirOwnMode) {
    auto instant = Rule({Flag(0, SaveMode::Instant)});
    auto temporary = Rule({Flag(0, SaveMode::Temporary)});
    std::vector<std::string> order;
    instant->SubOnUpdate([&] { order.push_back("instant"); });
    temporary->SubOnUpdate([&] { order.push_back("temporary"); });
    // Wakes both rules, as they share a key, but the instant one reads the stored value, still 0,
    // and keeps waiting. The commit below stores the 1 and wakes it again.
    Write(0, 1, SaveMode::Temporary);
    EXPECT_EQ(order, std::vector<std::string>{"temporary"});
    Save().SaveTemporaryData();
    EXPECT_EQ(order, (std::vector<std::string>{"temporary", "instant"}));
}

TEST_F(SaveDataDependenciesTest, RulesOnOneKeyWakeInTheOrderTheyBeganToWait) {
    std::vector<int> order;
    std::vector<std::unique_ptr<SaveDataDependencies>> rules;
    for (int i = 0; i < 4; ++i) {
        rules.push_back(Rule({Flag(5)}));
        // i is copied because the callbacks run after the loop has ended.
        rules.back()->SubOnUpdate([&order, i] { order.push_back(i); });
    }
    Write(5, 1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(SaveDataDependenciesTest, EmptyRuleHoldsButItsCallbackNeverRuns) {
    auto rule = Rule({});
    EXPECT_TRUE(rule->Check());
    bool ran = false;
    rule->SubOnUpdate([&] { ran = true; });
    // With no keys there is nothing for a write to match, so the rule is never woken even though
    // its check holds.
    for (int i = 0; i < 4; ++i) Write(i, 1);
    EXPECT_FALSE(ran);
}

TEST_F(SaveDataDependenciesTest, CallbacksMayChangeTheRulesWhileTheyAreWoken) {
    auto a = Rule({Flag(0)});
    auto b = Rule({Flag(0)});
    auto c = Rule({Flag(0)});
    auto late = Rule({Flag(0)});
    std::vector<std::string> order;
    // A write settles which rules to wake before it runs the first callback. So b still runs
    // although it is removed here, and late, which joins during the round, has to wait for the
    // next write.
    a->SubOnUpdate([&] {
        order.push_back("a");
        Save().DependenciesManager.RemoveDependency(*b);  // b was already woken by this write
        late->SubOnUpdate([&] { order.push_back("late"); });
        c.reset();  // destroyed before its turn: skipped, never touched
    });
    b->SubOnUpdate([&] { order.push_back("b"); });
    c->SubOnUpdate([&] { order.push_back("c"); });
    Write(0, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(Waiting().size(), 1u);
    EXPECT_EQ(Waiting()[0].Dependencies, late.get());
    // Flag 0 is already 1; a write notifies even when the value does not change.
    Write(0, 1);
    EXPECT_EQ(order.back(), "late");
}

TEST_F(SaveDataDependenciesTest, DestroyedRulesLeaveTheNotifier) {
    auto rule = Rule({Flag(0)});
    rule->SubOnUpdate([] { FAIL() << "a destroyed rule must not run"; });
    rule.reset();
    EXPECT_TRUE(Waiting().empty());
    Write(0, 1);

    // A callback that destroys its own rule.
    auto self = Rule({Flag(1)});
    int runs = 0;
    self->SubOnUpdate([&] {
        ++runs;
        // The reset comes last because it destroys the rule whose callback is still running.
        self.reset();
    });
    Write(1, 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(self, nullptr);

    // A rule that outlives its store (the next level's bootstrap replaced it).
    auto survivor = Rule({Flag(2)});
    survivor->SubOnUpdate([] {});
    // Replaces the manager while survivor is still entered in the old one. Destroying the rule and
    // writing its key afterwards must both cope with the new manager knowing nothing of it.
    SaveManager::Initialize();
    EXPECT_TRUE(Waiting().empty());
    survivor.reset();
    Write(2, 1);
}

TEST_F(SaveDataDependenciesTest, RuleReAddedFromItsOwnCallbackLosesTheNewCallback) {
    auto rule = Rule({Flag(0)});
    int outer = 0, inner = 0;
    rule->SubOnUpdate([&] {
        ++outer;
        // This adds a new entry, but the callback given here is dropped once the outer one
        // returns, so the next write finds an entry with nothing to run.
        rule->SubOnUpdate([&] { ++inner; });
    });
    Write(0, 1);
    EXPECT_EQ(outer, 1);
    ASSERT_EQ(Waiting().size(), 1u) << "the new entry stays";
    Write(0, 1);
    EXPECT_EQ(inner, 0);
    EXPECT_TRUE(Waiting().empty()) << "removed at the next write without running anything";
}

TEST_F(SaveDataDependenciesTest, ExceptionInACallbackReachesTheWriter) {
    auto thrower = Rule({Flag(0)});
    auto after = Rule({Flag(0)});
    bool afterRan = false;
    thrower->SubOnUpdate([] { throw std::runtime_error("boom"); });
    after->SubOnUpdate([&] { afterRan = true; });
    // The exception leaves through SetValue and ends the round before after gets its turn. That
    // rule keeps its place and runs at the next write, where thrower no longer throws.
    EXPECT_THROW(Write(0, 1), std::runtime_error);
    EXPECT_FALSE(afterRan);
    Write(0, 1);
    EXPECT_TRUE(afterRan);
}
