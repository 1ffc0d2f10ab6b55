#pragma once
// The station's two-leaf gate: swings open when the defence phase starts so the train can leave.
#include "core/IGameState.h"
#include "platform/Component.h"
#include "platform/Math.h"

class BaseGates : public Component, public IGameState {
public:
    // Scene data.
    float _delay = 0;  // seconds from the start of the defence phase to the start of the swing
    float _time = 0;   // duration of the swing in seconds
    Transform* _left = nullptr;
    Vec3 _targetLeftRotation{0.f};  // local Euler angles (degrees) of the open left leaf
    Transform* _right = nullptr;
    Vec3 _targetRightRotation{0.f};

    void Start() override;
    void OnStartState(GameProgressionState state) override;
    void OnStopState(GameProgressionState) override {}

private:
    Routine OpenGates();
};
