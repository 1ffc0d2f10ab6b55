/*
 * Turns collider enter and exit calls into player events, tracking one player at a time through a
 * handle and a flag.
 */
#include "props/GCPlayerTriggerEvent.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "props/IPlayerBody.h"

IPlayerBody* GCPlayerTriggerEvent::Player() const {
    GameObject* player = _player.Get();
    return player ? player->GetComponent<IPlayerBody>() : nullptr;
}

void GCPlayerTriggerEvent::OnTriggerEnter(Collider& other) {
    IPlayerBody* player = IPlayerBody::Of(other);
    // Further enters are ignored until an exit clears the flag.
    if (!player || _hasPlayer) return;
    _player = other.gameObject();
    _hasPlayer = true;
    OnPlayerEnter.Invoke(player);
    _onPlayerEnter.Invoke();
}

void GCPlayerTriggerEvent::OnTriggerExit(Collider& other) {
    IPlayerBody* player = IPlayerBody::Of(other);
    if (!player || !_hasPlayer) return;
    // Cleared before the events, so a listener asking Player() already gets null.
    _player.Reset();
    _hasPlayer = false;
    OnPlayerExit.Invoke(player);
    _onPlayerExit.Invoke();
}
