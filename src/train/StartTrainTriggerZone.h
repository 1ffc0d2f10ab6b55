#pragma once
// The zone where the player ends the upgrade phase: standing in it during the upgrade phase shows
// the start-train button, also when the player was already inside as the phase began.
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
    // An inactive zone reports no leaving: the player counts as outside.
    void OnDisable() override { _playerInside = false; }
    void OnClickStart();

private:
    void ShowButton();
    void HideButton();
    bool _isActive = false;
    bool _playerInside = false;
};
