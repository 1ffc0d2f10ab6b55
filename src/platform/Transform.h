#pragma once
// Position, rotation and scale of a game object, relative to its parent.
// World values are computed from the parent chain on demand and cached (the world matrix, position,
// rotation and scale each on its own) until this transform or one above it changes, so a marker
// that a horde reads every frame walks its parent chain once a frame.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Math.h"

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return _owner; }
    Transform* parent() const { return _parent; }
    const std::vector<Transform*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view childName) const;  // direct child by name
    Transform* root();
    int GetSiblingIndex() const;
    bool IsChildOf(const Transform* other) const;  // true for itself too

    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    Vec3 localPosition() const { return _localPosition; }
    Quat localRotation() const { return _localRotation; }
    Vec3 localScale() const { return _localScale; }
    Vec3 localEulerAngles() const { return Math::EulerAngles(_localRotation); }
    void SetLocalPosition(Vec3 p) {
        _localPosition = p;
        Touch();
    }
    void SetLocalRotation(Quat q) {
        _localRotation = glm::normalize(q);
        Touch();
    }
    void SetLocalScale(Vec3 s) {
        _localScale = s;
        Touch();
    }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Math::Euler(degrees)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return Math::EulerAngles(rotation()); }
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Math::Euler(degrees)); }
    void SetPositionAndRotation(Vec3 world, Quat rot);

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    void SetForward(Vec3 dir) { SetRotation(Math::LookRotation(dir)); }

    // Turns so that forward points at the target; nothing happens when the target is here.
    void LookAt(Vec3 worldTarget, Vec3 worldUp = Vec3(0, 1, 0));
    void LookAt(const Transform& target) { LookAt(target.position()); }
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(Vec3 eulerDegrees);  // local axes

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

    // Engine modules that mirror world poses (the collision world) hear of changes through one hook:
    // the first change of a transform's local pose or parent after ClearChanged() calls it once (the
    // subtree below moves with it). The hook returns whether it took note; if not, the next change
    // calls it again.
    // Only a transform with a mirrored thing on it or below it calls the hook: the mirroring module
    // counts its things in (AddMirrored) and the count follows the subtree when it is re-parented,
    // so a horde's bones and markers moving cost the module nothing.
    using ChangeHook = bool (*)(Transform& changed);
    static void SetChangeHook(ChangeHook hook) { s_changeHook = hook; }
    void ClearChanged() { _changed = false; }
    void AddMirrored(int delta) {
        _mirroredHere += delta;
        AddToChain(this, delta);
    }
    int mirroredBelow() const { return _mirroredBelow; }
    // Whether any object below this one has a mirrored thing (a walk can skip the children if not).
    bool mirroredInChildren() const { return _mirroredBelow > _mirroredHere; }

private:
    friend class GameObject;
    friend class Scene;
    void DetachFromParent();
    void Touch() {
        InvalidateWorld();
        if (!_changed && _mirroredBelow > 0 && s_changeHook) _changed = s_changeHook(*this);
    }
    static void AddToChain(Transform* from, int delta) {
        for (Transform* t = from; t; t = t->_parent) t->_mirroredBelow += delta;
    }
    // A transform with nothing cached has nothing cached below it, so the walk stops there.
    void InvalidateWorld() {
        if (_worldDirty && _cached == 0) return;
        _worldDirty = true;
        _cached = 0;
        for (Transform* child : _children) child->InvalidateWorld();
    }
    // Bits of _cached. Pinned marks a transform above one with a cached value, which keeps the
    // invalidation walk going down to it.
    enum : uint8_t { CachedPosition = 1, CachedRotation = 2, CachedScale = 4, Pinned = 8 };
    void Cache(uint8_t bit) const {
        _cached |= bit;
        for (const Transform* t = _parent; t && t->_worldDirty && t->_cached == 0; t = t->_parent) t->_cached = Pinned;
    }

    static inline ChangeHook s_changeHook = nullptr;
    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition{0.f};
    Quat _localRotation = Math::Identity();
    Vec3 _localScale{1.f};
    bool _changed = false;
    int _mirroredBelow = 0;  // on this object and below it
    int _mirroredHere = 0;   // on this object
    mutable bool _worldDirty = true;
    mutable uint8_t _cached = 0;
    mutable Mat4 _world{1.f};
    mutable Vec3 _worldPosition{0.f};
    mutable Quat _worldRotation = Math::Identity();
    mutable Vec3 _worldScale{1.f};
};
