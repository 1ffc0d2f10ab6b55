#pragma once
// The train's sounds: a rumble looped while it moves (rolling in or driving) and the horn when the
// defence drive starts.
#include "core/IGameState.h"
#include "platform/Component.h"

class TrainSound : public Component, public IGameState {
public:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnStartState(GameProgressionState state) override;
    void OnStopState(GameProgressionState) override {}

private:
    float _lastZ = 0.f;
    bool _rumbling = false;
};
