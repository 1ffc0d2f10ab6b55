#pragma once
// Tweens of a transform, stepped once per frame by the scene's TweenRunner (after routines, before
// LateUpdate) with the frame's delta time.
//
//   _tween = Tween::LocalJump(transform(), Vec3(0), 2.f, 1, 0.6f).OnComplete([this] { Land(); });
//   _tween.Kill();   // stops where it stands; no callbacks
//
// A Tween is a handle: it reads as empty (IsActive() false) once the tween has completed or been
// killed, and Kill() on an empty handle does nothing. Each frame a tween sets its value, then calls
// OnUpdate; on its last frame the value is exactly the end value and OnComplete follows OnUpdate. A
// tween whose target object is destroyed ends silently. Tweens started from inside a tween callback
// take their first step in the next frame.
//
// Jumps: horizontal progress follows the ease (linear by default) and every hop is a parabola that
// peaks `jumpPower` above the straight line from start to end at the middle of the hop. Moves and
// rotations ease out (OutQuad) by default; rotations take the shortest path.
#include <cstdint>
#include <functional>

#include "platform/Math.h"
#include "platform/tween/Ease.h"

class Transform;

class Tween {
public:
    Tween() = default;

    // World-space jump from the current world position to `endWorld`.
    static Tween Jump(Transform& target, Vec3 endWorld, float jumpPower, int numJumps, float duration);
    // The same in the parent's local coordinates: rides along with a moving parent.
    static Tween LocalJump(Transform& target, Vec3 endLocal, float jumpPower, int numJumps, float duration);
    static Tween LocalMove(Transform& target, Vec3 endLocal, float duration);
    // To local Euler angles (degrees) by the shortest rotation.
    static Tween LocalRotate(Transform& target, Vec3 endLocalEuler, float duration);

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    // Ends the tween and empties this handle. With complete, it first jumps to the end value and calls
    // OnComplete; without, it stops where it stands and calls nothing.
    void Kill(bool complete = false);

    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& SetEase(Ease ease);
    // Seconds since the start; 0 for an empty handle.
    float Elapsed() const;

    bool operator==(const Tween&) const = default;

private:
    friend class TweenRunner;
    Tween(uint32_t index, uint32_t generation) : _index(index), _generation(generation) {}
    uint32_t _index = 0;
    uint32_t _generation = 0;
};
