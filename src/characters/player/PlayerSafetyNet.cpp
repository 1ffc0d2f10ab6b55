#include "characters/player/PlayerSafetyNet.h"

#include "characters/player/PlayerController.h"
#include "platform/EventStream.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

void PlayerSafetyNet::Start() {
    _controller = GetComponent<CharacterController>();
    _player = GetComponent<PlayerController>();
}

Collider* PlayerSafetyNet::SafeFooting(bool* onFloor, float sink) const {
    // Standing means the surface is at the feet, not above or far below them: a player sliding down
    // a deck's corner into a gap is no longer on it.
    constexpr float Above = 0.3f, Below = 0.1f, FloorReach = 0.45f;
    constexpr float Flat = 0.98f;  // a top, not the rounded rim of a box's edge
    const Vec3 feet = transform().position();
    const float r = _footRadius;
    for (Vec3 offset : {Vec3(0.f), Vec3(r, 0.f, 0.f), Vec3(-r, 0.f, 0.f), Vec3(0.f, 0.f, r), Vec3(0.f, 0.f, -r)}) {
        RaycastHit hit;
        if (Physics::Raycast(feet + offset + Vec3(0.f, Above, 0.f), Vec3(0.f, -1.f, 0.f), hit, Above + Below, _safeLayers) &&
            hit.collider != _floor && hit.collider->gameObject()->activeInHierarchy() && hit.normal.y >= Flat &&
            feet.y >= hit.point.y - sink)
            return hit.collider;
    }
    if (onFloor) {
        RaycastHit hit;
        *onFloor = _floor && Physics::Raycast(feet + Vec3(0.f, Above, 0.f), Vec3(0.f, -1.f, 0.f), hit, Above + FloorReach,
                                              _safeLayers) && hit.collider == _floor;
    }
    return nullptr;
}

bool PlayerSafetyNet::PutBack() {
    auto* anchor = static_cast<Collider*>(_anchor.Get());
    if (!anchor || !anchor->gameObject()->activeInHierarchy()) return false;
    transform().SetPosition(anchor->transform().TransformPoint(_spot));
    // Land on the spot again, so the next step knows the ground it stands on.
    if (_controller) _controller->Move(Vec3(0.f, -0.05f, 0.f));
    _airTime = 0.f;
    ++_putBacks;
    EventStream::Emit("put_back", {{"object", gameObject()->Path()}});
    return true;
}

void PlayerSafetyNet::LateUpdate() {
    // Seated at a turret, or held still by the phase: the turret and the phase place him.
    if (!_controller || !_controller->isInWorld() || (_player && !_player->CanMove)) {
        _airTime = 0.f;
        return;
    }
    bool onFloor = false;
    if (Collider* ground = SafeFooting(&onFloor)) {
        _anchor = ground;
        _spot = ground->transform().InverseTransformPoint(transform().position());
        _spotHeight = transform().position().y;
        _airTime = 0.f;
        return;
    }
    _airTime += Time::deltaTime();
    if (_anchor && (onFloor || _airTime > _maxAirTime || transform().position().y < _spotHeight - _maxDrop)) PutBack();
}
