#include "props/GCPlayerZoneOverlap.h"

#include "platform/physics/Physics.h"
#include "props/IPlayerBody.h"

void GCPlayerZoneOverlap::Overlap() {
    if (!_targetPoint) return;
    for (Collider* c : Physics::OverlapBox(transform().position(), _size * 0.5f, transform().rotation()))
        if (IPlayerBody* player = IPlayerBody::Of(*c)) player->Transform().SetPosition(_targetPoint->position());
}

bool GCPlayerZoneOverlap::InvokeOperation(std::string_view operation) {
    if (operation != "Overlap") return false;
    Overlap();
    return true;
}
