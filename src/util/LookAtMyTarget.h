#pragma once
// A smoothed look-at: turns a transform part of the way towards facing a point.
#include "platform/Math.h"

class Transform;

class LookAtMyTarget {
public:
    // Rotates `lookingTransform` from its rotation towards the look rotation at `target` (world up)
    // by the fraction `rotationDeltaTime`, clamped to [0, 1]: 1 snaps, 0 leaves it. Called every
    // frame with speed × frame time, the turn eases in. Nothing happens when the target is here.
    static void LookAtThis(Transform& lookingTransform, Vec3 target, float rotationDeltaTime);
};
