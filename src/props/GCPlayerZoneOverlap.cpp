#include "props/GCPlayerZoneOverlap.h"

#include "characters/player/PlayerController.h"
#include "platform/physics/Physics.h"

void GCPlayerZoneOverlap::Overlap() {
    if (!_targetPoint) return;
    for (Collider* c : Physics::OverlapBox(transform().position(), _size * 0.5f, transform().rotation()))
        if (PlayerController* player = PlayerController::Of(*c)) player->transform().SetPosition(_targetPoint->position());
}

bool GCPlayerZoneOverlap::Operation(std::string_view operation, bool run) {
    return Named(operation, run, {{"Overlap", [this] { Overlap(); }}});
}
