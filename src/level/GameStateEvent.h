#pragma once
// Runs scene-authored actions when a chosen level phase starts or stops.
#include "core/IGameState.h"
#include "platform/Component.h"
#include "platform/SceneAction.h"

class GameStateEvent : public Component, public IGameState {
public:
    // Scene data.
    GameProgressionState _state = GameProgressionState::Default;
    bool _onStart = false;
    bool _onEnd = false;
    SceneAction _onStartState;
    SceneAction _onEndState;

    void Start() override;
    void OnStartState(GameProgressionState progressionState) override;
    void OnStopState(GameProgressionState progressionState) override;
};
