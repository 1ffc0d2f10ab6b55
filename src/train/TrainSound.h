#pragma once
// The train's sounds: a rumble looped while it moves and the horn when the defence drive starts.
#include "core/IGameState.h"
#include "platform/Component.h"

class TrainController;

class TrainSound : public Component, public IGameState {
public:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnStartState(GameProgressionState state) override;
    void OnStopState(GameProgressionState) override {}

private:
    TrainController* _train = nullptr;
    bool _rumbling = false;
};
