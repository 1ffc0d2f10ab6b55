// Progression broadcaster: subscription order, the value each call carries, failures.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameStatesManager.h"
#include "support/TestWorld.h"

namespace {
// Common transcript for the listeners in these tests. Each call adds a line with the listener's
// name, the phase and the state it was given, so comparing the transcript checks order, number of
// calls and carried value together. The fixture empties it and makes a new manager before each
// test, since both outlive a single test.
std::vector<std::string> heard;

class Listener : public IGameState {
public:
    explicit Listener(std::string name, bool throws = false) : name(std::move(name)), throws(throws) {}
    std::string name;
    bool throws;
    void OnStartState(GameProgressionState s) override { Hear("start", s); }
    void OnStopState(GameProgressionState s) override { Hear("stop", s); }
    // The line is added before the throw, so a failing listener still appears in the transcript
    // and shows how far the broadcast got.
    void Hear(const char* what, GameProgressionState s) {
        heard.push_back(name + " " + what + " " + GameProgressionStateName(s));
        if (throws) throw std::runtime_error("listener failed");
    }
};

class GameStatesManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameStatesManager::Initialize();
        heard.clear();
    }
    GameStatesManager& States() { return *GameStatesManager::Current(); }
    using Lines = std::vector<std::string>;
};
}  // namespace

// The state is the manager's own and changes with nobody listening: a start sets it and a stop
// returns it to Default.
TEST_F(GameStatesManagerTest, StateChangesWithoutSubscribers) {
    EXPECT_EQ(States().CurrentProgressionState(), GameProgressionState::Default);
    States().StartState(GameProgressionState::Upgrade);
    EXPECT_EQ(States().CurrentProgressionState(), GameProgressionState::Upgrade);
    States().StopState();
    EXPECT_EQ(States().CurrentProgressionState(), GameProgressionState::Default);
}

TEST_F(GameStatesManagerTest, BroadcastsInSubscriptionOrderOncePerSubscriber) {
    Listener a("a"), b("b");
    States().Sub(&b);
    States().Sub(&a);
    // The repeated subscription is ignored and does not move b either: it keeps first place and
    // hears each change once.
    States().Sub(&b);
    States().StartState(GameProgressionState::Intro);
    States().StopState();
    States().StartState(GameProgressionState::Defence);
    States().StartState(GameProgressionState::Win);  // no stop in between: two starts
    // A stop carries the state being ended, Intro here, and not the Default that follows it.
    EXPECT_EQ(heard, (Lines{"b start Intro", "a start Intro", "b stop Intro", "a stop Intro", "b start Defence",
                            "a start Defence", "b start Win", "a start Win"}));
    EXPECT_EQ(States().CurrentProgressionState(), GameProgressionState::Win);
}

// There is no early return for a stop with nothing started; subscribers are told, and the state
// they receive is Default.
TEST_F(GameStatesManagerTest, StopWhileDefaultStillBroadcasts) {
    Listener a("a");
    States().Sub(&a);
    States().StopState();
    EXPECT_EQ(heard, (Lines{"a stop Default"}));
    EXPECT_EQ(States().CurrentProgressionState(), GameProgressionState::Default);
}

TEST_F(GameStatesManagerTest, UnSubAndReinitializeDropSubscribers) {
    Listener a("a"), b("b");
    States().Sub(&a);
    States().Sub(&b);
    States().UnSub(&a);
    States().UnSub(&a);  // not subscribed any more: nothing happens
    States().StartState(GameProgressionState::Intro);
    EXPECT_EQ(heard, (Lines{"b start Intro"}));

    // Here b is still subscribed, so the silence that follows comes from the new manager having no
    // subscribers of its own.
    GameStatesManager::Initialize();
    heard.clear();
    States().StartState(GameProgressionState::Upgrade);
    EXPECT_TRUE(heard.empty());
}

// The exception passes through to the caller and c, subscribed after the failing listener, is not
// reached in either broadcast.
TEST_F(GameStatesManagerTest, ThrowingSubscriberEndsTheBroadcastAndStopDoesNotReset) {
    Listener a("a"), bad("bad", true), c("c");
    States().Sub(&a);
    States().Sub(&bad);
    States().Sub(&c);
    EXPECT_THROW(States().StartState(GameProgressionState::Defence), std::runtime_error);
    EXPECT_EQ(heard, (Lines{"a start Defence", "bad start Defence"}));
    heard.clear();
    EXPECT_THROW(States().StopState(), std::runtime_error);
    EXPECT_EQ(heard, (Lines{"a stop Defence", "bad stop Defence"}));
    // The reset to Default comes after the stop broadcast, so an exception there skips it. The
    // start had already set Defence before its own broadcast failed, which is why that value
    // remains.
    EXPECT_EQ(States().CurrentProgressionState(), GameProgressionState::Defence);
}

// The recruiter adds a subscriber while Intro is being announced. The newcomer misses that start
// but hears the following stop.
TEST_F(GameStatesManagerTest, SubscribingDuringABroadcastTakesEffectNextTime) {
    Listener late("late");
    struct Recruiter : IGameState {
        GameStatesManager* states;
        IGameState* recruit;
        void OnStartState(GameProgressionState) override { states->Sub(recruit); }
        void OnStopState(GameProgressionState) override {}
    } recruiter;
    recruiter.states = &States();
    recruiter.recruit = &late;
    States().Sub(&recruiter);
    States().StartState(GameProgressionState::Intro);
    EXPECT_TRUE(heard.empty());
    States().StopState();
    EXPECT_EQ(heard, (Lines{"late stop Intro"}));
}

namespace {
// A subscriber that belongs to a scene object and does not unsubscribe when destroyed, so the
// manager is left with an entry for a dead component.
class Gate : public Component, public IGameState {
public:
    void Start() override { GameStatesManager::Current()->Sub(this); }
    void OnStartState(GameProgressionState s) override {
        heard.push_back(gameObject()->name() + " " + GameProgressionStateName(s));
    }
    void OnStopState(GameProgressionState) override {}
};
}  // namespace

TEST_F(GameStatesManagerTest, DestroyedSubscribersAreSkipped) {
    TestWorld w;
    GameObject* gone = w.scene().CreateObject("Gone");
    gone->AddComponent<Gate>();
    w.scene().CreateObject("Stays")->AddComponent<Gate>();
    // Start runs during this frame, and that is where the gates subscribe; before it the count
    // would be 0.
    w.Frame();
    EXPECT_EQ(States().SubscriberCount(), 2u);
    w.scene().Destroy(gone);
    w.Frame();
    // The transcript must hold the surviving gate's line alone: the entry of the destroyed one is
    // passed over without a call, and the broadcast goes on to the next.
    States().StartState(GameProgressionState::Upgrade);
    EXPECT_EQ(heard, (Lines{"Stays Upgrade"}));
}

// A value without a name is written as its number, so a bad cast still gives readable text instead
// of failing.
TEST(GameProgressionStateTest, NamesValuesOutsideTheEnumerationByNumber) {
    EXPECT_EQ(GameProgressionStateName(GameProgressionState::Defence), "Defence");
    EXPECT_EQ(GameProgressionStateName(static_cast<GameProgressionState>(9)), "9");
}
