/*
 * Sweeps an upright capsule through the collision world and keeps track of what it stands on. Move
 * drives the rest: it lets FollowGround carry the object, pushes the capsule out of overlaps, then
 * makes one attempt with a step rise and, where StepAllowed refuses the result, a second without
 * it. Slide leaves its latest contact below in _landing and passes the accepted ground to
 * SetGround, so StepAllowed has meaning only straight after an attempt. The swept result reaches
 * the transform at the end of Move.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/physics/CollisionWorld.h"

namespace {
// Each pass deals with one contact; motion still left after the last pass is dropped.
constexpr int kSlideIterations = 5;
constexpr float kTiny = 1e-6f;
}  // namespace

void CharacterController::SetRadius(float radius) {
    _radius = std::max(0.f, radius);
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    _height = std::max(0.f, height);
    ShapeChanged();
}

ColliderShape CharacterController::Shape() const {
    ColliderShape s;
    s.type = ColliderShape::Type::Capsule;
    s.center = center();
    s.radius = _radius;
    s.height = std::max(_height, 2.f * _radius);
    s.direction = 1;
    return s;
}

void CharacterController::OnEnable() {
    Collider::OnEnable();
    scene()->Module<CollisionWorld>().AddController(*this);
}

void CharacterController::OnDisable() {
    if (auto* world = scene()->FindModule<CollisionWorld>()) world->RemoveController(*this);
    Collider::OnDisable();
}

void CharacterController::SetGround(Collider* ground) {
    _ground = ground;
    // Measuring starts at the position on contact, so the next FollowGround adds only motion made
    // since then.
    if (ground) _groundPosition = ground->transform().position();
}

void CharacterController::FollowGround() {
    Collider* g = ground();
    if (!g) return;
    const Vec3 now = g->transform().position();
    const Vec3 delta = now - _groundPosition;
    // Stored before the returns below, so motion made while moveWithGround is off is not applied
    // in one jump once it is switched on.
    _groundPosition = now;
    if (!moveWithGround || !g->isInWorld()) return;
    // Under the same root as the ground (seated, or placed below the train), the hierarchy already
    // carries the controller: moving it again would double the motion.
    if (transform().root() == g->transform().root()) return;
    if (glm::dot(delta, delta) > 0.f) transform().SetPosition(transform().position() + delta);
}

Vec3 CharacterController::Slide(CollisionWorld& world, Vec3 c, Vec3 motion, SlideMode mode, uint32_t& flags) {
    const bool sideways = mode == SlideMode::Sideways;
    const float cosSlope = std::cos(slopeLimit * Math::Deg2Rad);
    const float h = std::max(_height, 2.f * _radius);
    // Distance from the capsule's centre to each cap's centre: height 2 and radius 0.5 give 0.5.
    const float halfSegment = h * 0.5f - _radius;
    Vec3 remaining = motion;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float len = glm::length(remaining);
        if (len < kTiny) break;
        RaycastHit hit;
        if (!world.SweepCapsule(*this, c, _radius, h, remaining, hit)) {
            c += remaining;
            break;
        }
        const Vec3 dir = remaining / len;
        // Stop short by the skin, measured along the surface normal.
        const float approach = -glm::dot(dir, hit.normal);
        // A slanted approach needs a longer retreat for the same gap: skin 0.01 at 45 degrees
        // gives 0.01 / 0.707, about 0.014. The clamp on travel keeps a capsule already within the
        // skin from moving backwards.
        const float back = approach > kTiny ? skinWidth / approach : 0.f;
        const float travel = std::clamp(hit.distance - back, 0.f, len);
        c += dir * travel;
        remaining = dir * (len - travel);

        // A contact is below when it lies on the lower cap: centre y 1 and halfSegment 0.5 put the
        // limit at 0.5. Below is tested first, so it wins where both hold.
        const bool below = hit.point.y <= c.y - halfSegment + 1e-4f;
        const bool above = hit.point.y >= c.y + halfSegment - 1e-4f;
        flags |= below ? CollisionBelow : above ? CollisionAbove : CollisionSides;
        const bool walkable = hit.normal.y >= cosSlope - 1e-5f;
        if (below) {
            _landing = hit;
            _landed = true;
        }
        if (below && (walkable || mode == SlideMode::Landing)) SetGround(hit.collider);

        Vec3 n = hit.normal;
        // Landed: on walkable ground, or anywhere when coming down from a step (it may rest on the
        // step's edge and rolls over it with the next moves).
        if (!sideways && below && (walkable || mode == SlideMode::Landing)) break;
        if (sideways && !walkable) {
            // Walls and steep slopes block sideways moves without lifting the capsule.
            n.y = 0.f;
            const float nl = glm::length(n);
            // A vertical normal leaves no horizontal direction to slide along.
            if (nl < kTiny) break;
            n /= nl;
        }
        // Removes the part that runs into the surface: (1, 0, 0) against normal (-0.6, 0, 0.8)
        // leaves (0.64, 0, 0.48).
        remaining -= n * glm::dot(remaining, n);
    }
    return c;
}

bool CharacterController::StepAllowed(Vec3 capsuleCenter, float startBottom) const {
    // With no contact below, as when a jump begins, there is no step to stand on and Move repeats
    // without the rise.
    if (!_landed || !_landing.collider) return false;
    if (_landing.point.y > startBottom + stepOffset + 1e-3f) return false;  // higher than a step
    // The contact normal at a step's edge is slanted; look at the surface just past the contact point
    // instead, which is the step's top (walkable) or the slope itself (maybe not).
    Vec3 out = _landing.point - capsuleCenter;
    out.y = 0.f;
    const float len = glm::length(out);
    // Starts 0.05 above the contact, so the 0.2 ray reaches 0.15 below it.
    const Vec3 probe = _landing.point + (len > kTiny ? out / len * 0.02f : Vec3(0.f)) + Vec3(0, 0.05f, 0);
    RaycastHit surface;
    if (!_landing.collider->Raycast(Ray(probe, Vec3(0, -1, 0)), surface, 0.2f)) return false;
    return surface.normal.y >= std::cos(slopeLimit * Math::Deg2Rad) - 1e-5f;
}

uint32_t CharacterController::Move(Vec3 displacement) {
    if (!std::isfinite(displacement.x) || !std::isfinite(displacement.y) || !std::isfinite(displacement.z)) {
        Log::Error("PHYSICS: CharacterController.Move on " + gameObject()->Path() + ": non-finite displacement ignored");
        // The caller gets the previous Move's flags, and no state changes.
        return _flags;
    }
    Scene* s = scene();
    if (!s || !isInWorld()) {
        transform().SetPosition(transform().position() + displacement);
        return CollisionNone;
    }
    CollisionWorld& world = s->Module<CollisionWorld>();
    FollowGround();
    const float h = std::max(_height, 2.f * _radius);
    const Vec3 offset = center();
    Vec3 c = transform().position() + offset;
    // Leaving one collider can lead into another, so the push is measured again, up to three
    // times.
    for (int i = 0; i < 3; ++i) {
        const Vec3 push = world.Depenetration(*this, c, _radius, h);
        const float depth = glm::length(push);
        if (depth < 1e-6f) break;
        // Goes half a skin further than the overlap: depth 0.04 with skin 0.01 moves 0.045.
        c += push + push / depth * (skinWidth * 0.5f);
    }

    const Vec3 sideways(displacement.x, 0.f, displacement.z);
    const bool movesSideways = glm::dot(sideways, sideways) > kTiny * kTiny;
    // Slide may replace the ground during the first attempt; the second has to start from the old
    // one.
    const Handle<Component> previousGround = _ground;
    const Vec3 previousGroundPosition = _groundPosition;
    auto attempt = [&](float allowedRise, uint32_t& flags) {
        Vec3 p = c;
        float rise = 0.f;
        if (allowedRise > 0.f) {
            RaycastHit ceiling;
            // A ceiling cuts the rise short by the skin: a hit at 0.2 allows 0.19.
            rise = world.SweepCapsule(*this, p, _radius, h, Vec3(0, allowedRise, 0), ceiling)
                       ? std::max(0.f, ceiling.distance - skinWidth)
                       : allowedRise;
            p.y += rise;
        }
        _landed = false;
        if (movesSideways) p = Slide(world, p, sideways, SlideMode::Sideways, flags);
        // Takes the rise back along with the wanted motion: -0.05 after a rise of 0.3 goes down
        // 0.35.
        const float dy = displacement.y - rise;
        if (std::abs(dy) > kTiny)
            p = Slide(world, p, Vec3(0, dy, 0), rise > 0.f ? SlideMode::Landing : SlideMode::Vertical, flags);
        return p;
    };

    uint32_t flags = CollisionNone;
    const bool stepping = _isGrounded && movesSideways && stepOffset > 0.f;
    Vec3 result = attempt(stepping ? stepOffset : 0.f, flags);
    if (stepping && result.y > c.y + 1e-4f && !StepAllowed(result, c.y - h * 0.5f)) {
        // The rise carried it onto something too steep to walk: move again without it.
        _ground = previousGround;
        _groundPosition = previousGroundPosition;
        flags = CollisionNone;
        result = attempt(0.f, flags);
    }
    // A move that neither goes down nor steps has not looked for ground, so it keeps the old one.
    if (!(flags & CollisionBelow) && (displacement.y < 0.f || stepping)) _ground.Reset();
    _flags = flags;
    _isGrounded = (flags & CollisionBelow) != 0;
    transform().SetPosition(result - offset);
    return flags;
}
