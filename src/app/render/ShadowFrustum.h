#pragma once
// The square of the world the directional light's shadow map covers: centred where the camera looks
// at the ground, ShadowRadius on each side. Shared by the CPU (which bodies cast) and the GL pass.
#include "app/render/CameraView.h"

namespace ShadowFrustum {
inline constexpr float Radius = 32.f;     // world units from the focus to the map's edge
inline constexpr float Distance = 80.f;   // from the focus back to the light's eye point
// Crowds: only bodies this close to the focus cast shadows (far ones are a few pixels on screen).
inline constexpr float BodyRadius = 22.f;

Vec3 Focus(const CameraView& camera);
// Light view-projection; with `texels` > 0 the square is snapped to whole texels so shadows do not
// shimmer while the camera moves.
Mat4 LightViewProjection(const CameraView& camera, Vec3 lightDirection, int texels);
// True when a sphere can throw a shadow inside the map.
bool Covers(const Mat4& lightViewProjection, Vec3 center, float radius);
}  // namespace ShadowFrustum
