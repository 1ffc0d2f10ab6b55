#pragma once
// Base of the collision shapes (BoxCollider, SphereCollider, CapsuleCollider, CharacterController).
//
// A collider follows its object's world pose and scale and is in the scene's CollisionWorld while it
// is active and enabled: deactivating the object or disabling the collider takes it out silently (no
// exit events); coming back inside a trigger gives an enter event at the next physics step.
//
// Trigger events: each physics step, every pair of colliders where at least one is a trigger and whose
// layers interact (PhysicsSettings) is tested; pairs that start or stop overlapping call
// OnTriggerEnter/OnTriggerExit(other collider) on the active, enabled components of both colliders'
// own objects. A parent object that holds the logic for a child's collider hears it by setting the
// child collider's event target to itself (SetEventTarget): that object's components then get the
// same calls. Colliders on the same object never pair with each other.
#include <memory>
#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ray.h"
#include "platform/physics/RaycastHit.h"

// Local-space description of a collider's shape, before the object's scale.
struct ColliderShape {
    enum class Type { Box, Sphere, Capsule };
    Type type = Type::Box;
    Vec3 center{0.f};        // offset from the object's origin, local axes
    Vec3 size{1.f};          // box: full size
    float radius = 0.5f;     // sphere, capsule
    float height = 2.f;      // capsule: full height including both caps
    int direction = 1;       // capsule axis: 0 = x, 1 = y, 2 = z
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    Vec3 center() const { return _center; }
    void SetCenter(Vec3 center);

    // Another object whose components also hear this collider's trigger events (see above), or null.
    void SetEventTarget(GameObject* target);
    GameObject* eventTarget() const { return _eventTarget.Get(); }

    bool CompareTag(std::string_view tag) const;
    // Whether the collider is in the collision world now (active and enabled, scene loaded).
    bool isInWorld() const { return _proxy >= 0; }

    // The ray against this collider only (triggers included). False when it misses or is not in the world.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    virtual ColliderShape Shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Subclasses call this when their dimensions change.
    void ShapeChanged();

private:
    friend class CollisionWorld;
    int _proxy = -1;
    // The collision world's body and shape, kept while the collider is out of the world, so that a
    // pooled object coming back into it allocates nothing.
    std::shared_ptr<void> _retained;
    bool _isTrigger = false;
    Vec3 _center{0.f};
    Handle<GameObject> _eventTarget;
};
