#pragma once
// A zone that remembers which player is inside and raises events when the player enters or leaves.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/SceneAction.h"

class IPlayerBody;

class GCPlayerTriggerEvent : public Component {
public:
    // Scene data: actions bound in content, run after the code listeners.
    SceneAction _onPlayerEnter;
    SceneAction _onPlayerExit;

    Event<IPlayerBody*> OnPlayerEnter;
    Event<IPlayerBody*> OnPlayerExit;

    // The player currently inside, or null (also once the player's object is gone).
    IPlayerBody* Player() const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Handle<GameObject> _player;
    bool _hasPlayer = false;
};
