// The shared state-machine skeleton: the order of a transition's actions and a refused state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/StateMachine.h"

namespace {
enum class Light { Off, On, Broken };

// Records each hook call as text, so a test can compare the order of a whole transition with one
// list.
class JournalMachine : public StateMachine<Light> {
public:
    JournalMachine() : StateMachine(Light::Off) {}
    std::vector<std::string> journal;
    bool refuseBroken = false;

protected:
    void OnStateEnter(Light s) override { journal.push_back("enter " + Name(s)); }
    void OnStateExit(Light s) override { journal.push_back("exit " + Name(s)); }
    void OnTransition(Light from, Light to) override {
        // The current state is written down as well, because it shows when the switch happens:
        // during this hook the machine still reports the old state.
        journal.push_back("transition " + Name(from) + ">" + Name(to) + " while " + Name(CurrentState()));
    }
    // Refuses only Broken, and only once the flag is set, so the other test can enter Broken
    // freely.
    bool CanEnter(Light to) const override { return !(refuseBroken && to == Light::Broken); }

private:
    static std::string Name(Light s) { return s == Light::Off ? "off" : s == Light::On ? "on" : "broken"; }
};
}  // namespace

TEST(StateMachine, TransitionRunsExitThenHookThenEnterAndSetRunsNone) {
    JournalMachine m;
    m.TransitionToState(Light::On);
    EXPECT_EQ(m.CurrentState(), Light::On);
    EXPECT_EQ(m.journal, (std::vector<std::string>{"exit off", "transition off>on while off", "enter on"}));

    // Emptied first, so that the check below speaks for SetCurrentState alone, which changes the
    // state without calling a hook.
    m.journal.clear();
    m.SetCurrentState(Light::Broken);
    EXPECT_EQ(m.CurrentState(), Light::Broken);
    EXPECT_TRUE(m.journal.empty());

    m.TransitionToState(Light::Broken);  // to the same state still runs both actions
    EXPECT_EQ(m.journal, (std::vector<std::string>{"exit broken", "transition broken>broken while broken",
                                                   "enter broken"}));
}

TEST(StateMachine, RefusedStateLeavesTheMachineUntouched) {
    JournalMachine m;
    m.refuseBroken = true;
    m.TransitionToState(Light::Broken);
    EXPECT_EQ(m.CurrentState(), Light::Off);
    // An empty journal shows that CanEnter is asked before the exit action; asked later, it would
    // leave "exit off" here.
    EXPECT_TRUE(m.journal.empty());
}
