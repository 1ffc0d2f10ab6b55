#pragma once
// The level's soundtrack: a music loop for the intro, the station and the ride, and a stinger
// when the level is won or lost (the music stops for it).
#include "core/IGameState.h"
#include "platform/Component.h"

class PhaseSounds : public Component, public IGameState {
public:
    void Start() override;
    void OnStartState(GameProgressionState state) override;
    void OnStopState(GameProgressionState) override {}
    void OnDestroy() override;
};
