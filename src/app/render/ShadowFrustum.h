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
// True when a sphere can throw a shadow inside the map (or, the same test, receive one from it).
bool Covers(const Mat4& lightViewProjection, Vec3 center, float radius);

// Pixels of a viewport, origin bottom left (as glScissor takes them).
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};
// The part of the screen where level ground between heights y0 and y1 can lie in the map: outside
// it a pixel of that ground is never in shadow. False when that part cannot be bounded (a corner of
// the map's footprint behind the camera) or is the whole screen.
bool GroundBox(const CameraView& camera, const Mat4& lightViewProjection, float y0, float y1, PixelBox& out);
}  // namespace ShadowFrustum
