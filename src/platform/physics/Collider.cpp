/*
 * Reports a collider's changes to the scene's collision world, which holds the matching entry.
 * While _proxy is negative the collider is outside the world, so the setters just store their
 * value and the next OnEnable enters it with its current state.
 */
#include "platform/physics/Collider.h"

#include "platform/Scene.h"
#include "platform/physics/CollisionWorld.h"

void Collider::SetTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    ShapeChanged();
}

void Collider::SetEventTarget(GameObject* target) { _eventTarget = target; }

bool Collider::CompareTag(std::string_view tag) const { return gameObject() && gameObject()->CompareTag(tag); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (_proxy < 0) return false;
    return scene()->Module<CollisionWorld>().RaycastCollider(*this, ray, hit, maxDistance);
}

void Collider::ShapeChanged() {
    if (_proxy < 0) return;
    if (auto* world = scene()->FindModule<CollisionWorld>()) world->ShapeChanged(*this);
}

void Collider::OnEnable() { scene()->Module<CollisionWorld>().Add(*this); }

void Collider::OnDisable() {
    // OnDestroy comes here too, possibly after a disable has already removed the entry.
    if (_proxy < 0) return;
    if (auto* world = scene()->FindModule<CollisionWorld>()) world->Remove(*this);
}

void Collider::OnDestroy() { OnDisable(); }
