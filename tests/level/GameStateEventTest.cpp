/*
 * Walks the game through three phases and checks that a GameStateEvent bound to one of them calls
 * its listener only for the edge that is switched on.
 */
#include <gtest/gtest.h>

#include "core/GameStatesManager.h"
#include "level/GameStateEvent.h"
#include "support/TestWorld.h"

namespace {
struct Counter : Component {
    int calls = 0;
    bool Operation(std::string_view op, bool run) override {
        return Named(op, run, {{"Count", [this] { ++calls; }}});
    }
};
}  // namespace

TEST(GameStateEvent, ReactsOnlyToItsPhaseAndItsEnabledEdges) {
    GameStatesManager::Initialize();
    TestWorld w;
    auto* go = w.scene().CreateObject("Event");
    auto* onStart = go->AddComponent<Counter>();
    auto* onEnd = w.scene().CreateObject("End")->AddComponent<Counter>();
    auto* ev = go->AddComponent<GameStateEvent>();
    ev->_state = GameProgressionState::Defence;
    ev->_onStart = false;
    ev->_onEnd = true;
    ev->_onStartState.AddCall(onStart, "Count");
    ev->_onEndState.AddCall(onEnd, "Count");
    w.Frame();

    auto* states = GameStatesManager::Current();
    for (auto s : {GameProgressionState::Intro, GameProgressionState::Upgrade, GameProgressionState::Defence}) {
        states->StartState(s);
        states->StopState();
    }
    // Defence did start, but _onStart is false, so the call bound to _onStartState must not run.
    EXPECT_EQ(onStart->calls, 0);
    // Three phases stop and one of them matches _state, so one call, not three.
    EXPECT_EQ(onEnd->calls, 1);
}
