/*
 * Keeps a tree of transforms whose local position, rotation and scale are the stored state; world
 * values are worked out through the parent chain on demand and cached. World setters convert into
 * the parent's space, store the local value and call Touch. SetParent reads the world pose,
 * relinks the child lists and can then solve for local values that keep that pose.
 */
#include "platform/Transform.h"

#include <algorithm>

#include "platform/GameObject.h"

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? _children[index] : nullptr;
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : _children)
        if (c->gameObject()->name() == childName) return c;
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
    return static_cast<int>(it - _parent->_children.begin());
}

// A transform counts as its own child, which lets SetParent refuse itself as well as its
// descendants; a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    // Needs the old parent still linked; SetParent adds the same amount to the new chain.
    if (_mirroredBelow) AddToChain(_parent, -_mirroredBelow);
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Read before detaching, because these getters go through the old parent.
    const Vec3 wp = position();
    const Quat wr = rotation();
    const Vec3 ws = lossyScale();
    DetachFromParent();
    _parent = newParent;
    if (newParent) {
        newParent->_children.push_back(this);
        if (_mirroredBelow) AddToChain(newParent, _mirroredBelow);
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // Solved per axis: world scale 6 under a parent scale of 2 becomes 3. A zero parent axis
        // keeps the world value instead of dividing by zero.
        const Vec3 ps = newParent ? newParent->lossyScale() : Vec3(1.f);
        _localScale = Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                           ps.z != 0 ? ws.z / ps.z : ws.z);
    }
    // Needed even when the local values are unchanged, since the world values now come from
    // another parent.
    Touch();
    _owner->OnHierarchyChanged();
}

Vec3 Transform::position() const {
    if (!_parent) return _localPosition;
    if (!(_cached & CachedPosition)) {
        _worldPosition = _parent->TransformPoint(_localPosition);
        Cache(CachedPosition);
    }
    return _worldPosition;
}

Quat Transform::rotation() const {
    if (!_parent) return _localRotation;
    if (!(_cached & CachedRotation)) {
        _worldRotation = glm::normalize(_parent->rotation() * _localRotation);
        Cache(CachedRotation);
    }
    return _worldRotation;
}

Vec3 Transform::lossyScale() const {
    if (!_parent) return _localScale;
    if (!(_cached & CachedScale)) {
        _worldScale = _parent->lossyScale() * _localScale;
        Cache(CachedScale);
    }
    return _worldScale;
}

void Transform::SetPosition(Vec3 world) {
    _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
    Touch();
}

void Transform::SetRotation(Quat world) {
    _localRotation = glm::normalize(_parent ? glm::inverse(_parent->rotation()) * world : world);
    Touch();
}

void Transform::SetPositionAndRotation(Vec3 world, Quat rot) {
    SetPosition(world);
    SetRotation(rot);
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
    const Vec3 dir = worldTarget - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(Math::LookRotation(dir, worldUp));
}

// Multiplying on the right turns about the transform's own axes, not the parent's.
void Transform::Rotate(Vec3 eulerDegrees) { SetLocalRotation(_localRotation * Math::Euler(eulerDegrees)); }

Mat4 Transform::localToWorldMatrix() const {
    if (!_worldDirty) return _world;
    // Applied right to left: scale, rotate, then translate, the same order as TransformPoint.
    const Mat4 local = glm::translate(Mat4(1.f), _localPosition) * glm::mat4_cast(_localRotation) *
                       glm::scale(Mat4(1.f), _localScale);
    _world = _parent ? _parent->localToWorldMatrix() * local : local;
    _worldDirty = false;
    return _world;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec3 p = _localRotation * (_localScale * local) + _localPosition;
    return _parent ? _parent->TransformPoint(p) : p;
}

// Undoes TransformPoint from the root down: with offset 5 and scale 2, 11 becomes (11 - 5) / 2 =
// 3. An axis with zero scale has no inverse and yields 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 p = _parent ? _parent->InverseTransformPoint(world) : world;
    const Vec3 unrotated = glm::inverse(_localRotation) * (p - _localPosition);
    return Vec3(_localScale.x != 0 ? unrotated.x / _localScale.x : 0.f,
                _localScale.y != 0 ? unrotated.y / _localScale.y : 0.f,
                _localScale.z != 0 ? unrotated.z / _localScale.z : 0.f);
}
