#pragma once
// A zone that remembers which player is inside and raises events when the player enters or leaves.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/SceneAction.h"

class PlayerController;

class GCPlayerTriggerEvent : public Component {
public:
    // Scene data: actions bound in content, run after the code listeners.
    SceneAction _onPlayerEnter;
    SceneAction _onPlayerExit;

    Event<PlayerController*> OnPlayerEnter;
    Event<PlayerController*> OnPlayerExit;

    // The player currently inside, or null.
    PlayerController* Player() const { return _player.Get(); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Handle<PlayerController> _player;
    bool _hasPlayer = false;
};
