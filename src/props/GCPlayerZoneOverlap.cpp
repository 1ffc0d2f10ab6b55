/*
 * Teleports each player body found in an oriented box to the target point, once per call.
 */
#include "props/GCPlayerZoneOverlap.h"

#include "platform/physics/Physics.h"
#include "props/IPlayerBody.h"

void GCPlayerZoneOverlap::Overlap() {
    if (!_targetPoint) return;
    // OverlapBox takes half extents, so a _size of 1 reaches 0.5 each way.
    for (Collider* c : Physics::OverlapBox(transform().position(), _size * 0.5f, transform().rotation()))
        if (IPlayerBody* player = IPlayerBody::Of(*c)) player->Transform().SetPosition(_targetPoint->position());
}

bool GCPlayerZoneOverlap::Operation(std::string_view operation, bool run) {
    return Named(operation, run, {{"Overlap", [this] { Overlap(); }}});
}
