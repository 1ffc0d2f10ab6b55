/*
 * Reacts to one chosen game state by checking the dependencies and invoking the positive or
 * negative action.
 */
#include "props/DependenciesInteractable.h"

#include "core/GameStatesManager.h"

void DependenciesInteractable::Start() { GameStatesManager::Current()->Sub(this); }

void DependenciesInteractable::OnStartState(GameProgressionState state) {
    if (state == _gamestate) Check();
}

void DependenciesInteractable::Check() {
    if (_dependencies.Check()) {
        _positive.Invoke();
        return;
    }
    _negative.Invoke();
    // Check subscribes itself, so a later update can run the whole test again and raise the
    // positive.
    if (_useSub) _dependencies.SubOnUpdate([this] { Check(); });
}

bool DependenciesInteractable::Operation(std::string_view operation, bool run) {
    return Named(operation, run, {{"Check", [this] { Check(); }}});
}
