#pragma once
// The zone where the player ends the upgrade phase: standing in it shows the start-train button.
#include "core/IGameState.h"
#include "platform/Component.h"

class View;

class StartTrainTriggerZone : public Component, public IGameState {
public:
    // Scene data.
    View* _view = nullptr;  // the zone's marking on the ground

    void Start() override;
    void OnStartState(GameProgressionState state) override;
    void OnStopState(GameProgressionState state) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnClickStart();

private:
    void HideButton();
    bool _isActive = false;
};
