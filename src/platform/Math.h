#pragma once
// The engine's math types. The world is left-handed like the scenes were authored:
// +x right, +y up, +z forward (the route axis). Angles in degrees where the game sees them.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Math {
inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;

inline Quat Identity() { return Quat(1.f, 0.f, 0.f, 0.f); }
// Rotation from Euler angles in degrees, applied z, then x, then y (yaw outermost).
Quat Euler(Vec3 degrees);
// Euler angles in degrees in [0, 360) for the same convention as Euler().
Vec3 EulerAngles(Quat q);
// Rotation whose forward (+z) points along `forward`, with `up` as the up hint.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float v);
}  // namespace Math
