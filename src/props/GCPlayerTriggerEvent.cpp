/*
 * Turns trigger contacts into one enter and one exit event per stay, code listeners first.
 */
#include "props/GCPlayerTriggerEvent.h"

#include "characters/player/PlayerController.h"

void GCPlayerTriggerEvent::OnTriggerEnter(Collider& other) {
    PlayerController* player = PlayerController::Of(other);
    if (!player || _hasPlayer) return;
    // State changes before the events here and on exit, so listeners calling Player() see the new
    // state.
    _player = player;
    _hasPlayer = true;
    OnPlayerEnter.Invoke(player);
    _onPlayerEnter.Invoke();
}

void GCPlayerTriggerEvent::OnTriggerExit(Collider& other) {
    PlayerController* player = PlayerController::Of(other);
    if (!player || !_hasPlayer) return;
    _player.Reset();
    _hasPlayer = false;
    OnPlayerExit.Invoke(player);
    _onPlayerExit.Invoke();
}
