#pragma once
// The joystick value that walks the player along `delta` (ground plane): the stick moves the player
// relative to the main camera, x along its right axis, y along that axis turned a quarter to the
// front. It slows down on the last metre so the player stops inside small radii.
#include "platform/Math.h"

namespace StickSteering {
Vec2 Towards(Vec3 delta);
}  // namespace StickSteering
