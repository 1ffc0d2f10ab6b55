#pragma once
// A walking capsule moved by code: Move(displacement) sweeps it through the world and slides it along
// what it touches. It never tilts (the capsule stays upright whatever the object's rotation), is not
// scaled by the transform, ignores triggers and its own object's children, and bumps only into layers
// that interact with its own (PhysicsSettings). Other colliders and queries see it as a capsule collider,
// so trigger zones hear it.
//
// Each Move: (1) follow the ground (see moveWithGround), (2) push out of anything it overlaps,
// (3) if grounded and moving sideways, rise by stepOffset, (4) slide sideways (walls and slopes steeper
// than slopeLimit are not climbed), (5) come down by the rise plus any downward motion and land on
// ground, so steps up to stepOffset are climbed and walking off an edge falls. isGrounded reports
// whether that last Move touched something below the capsule.
//
// moveWithGround: a controller standing on a collider that moves (a train deck) is carried by that
// collider's translation before each Move and at each physics step. A controller that sits below the
// same root object as its ground (a child of the train) is carried by the hierarchy instead and is not
// moved twice. Off by default.
#include <cstdint>

#include "platform/physics/Collider.h"

enum CollisionFlags : uint32_t { CollisionNone = 0, CollisionSides = 1, CollisionAbove = 2, CollisionBelow = 4 };

class CharacterController : public Collider {
public:
    // Scene data.
    float stepOffset = 0.3f;   // highest step climbed without jumping, world units
    float slopeLimit = 45.f;   // steepest walkable slope, degrees
    float skinWidth = 0.01f;   // gap kept to surfaces, world units
    bool moveWithGround = false;

    float radius() const { return _radius; }
    float height() const { return _height; }
    void SetRadius(float radius);
    void SetHeight(float height);

    // Moves by the world displacement with collision; returns what the move touched.
    uint32_t Move(Vec3 displacement);
    bool isGrounded() const { return _isGrounded; }
    uint32_t collisionFlags() const { return _flags; }
    // The collider stood on after the last Move, or null.
    Collider* ground() const { return static_cast<Collider*>(_ground.Get()); }

    // Applies the ground's motion since the last look (moveWithGround only).
    void FollowGround();

    ColliderShape Shape() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class SlideMode { Sideways, Vertical, Landing };
    Vec3 Slide(class CollisionWorld& world, Vec3 capsuleCenter, Vec3 motion, SlideMode mode, uint32_t& flags);
    // Whether the step rise ended on something no higher than a step and walkable.
    bool StepAllowed(Vec3 capsuleCenter, float startBottom) const;
    void SetGround(Collider* ground);

    float _radius = 0.5f;
    float _height = 2.f;
    bool _isGrounded = false;
    uint32_t _flags = CollisionNone;
    Handle<Component> _ground;
    Vec3 _groundPosition{0.f};
    bool _landed = false;  // the last attempt met something below
    RaycastHit _landing;
};
