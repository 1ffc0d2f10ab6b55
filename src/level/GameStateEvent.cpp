/*
 * Subscribes itself at start, then invokes an action only when the phase equals _state and that
 * side's flag is set.
 */
#include "level/GameStateEvent.h"

#include "core/GameStatesManager.h"

void GameStateEvent::Start() { GameStatesManager::Current()->Sub(this); }

void GameStateEvent::OnStartState(GameProgressionState progressionState) {
    if (progressionState == _state && _onStart) _onStartState.Invoke();
}

void GameStateEvent::OnStopState(GameProgressionState progressionState) {
    if (progressionState == _state && _onEnd) _onEndState.Invoke();
}
