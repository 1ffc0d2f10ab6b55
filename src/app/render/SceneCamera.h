#pragma once
// Picks the view to draw a scene from: the first active, enabled Camera tagged "MainCamera" (as the
// camera rig has blended it this frame), or a default view over the origin when the scene has none.
#include "app/render/CameraView.h"

class Scene;

namespace SceneCamera {
inline constexpr float DefaultFieldOfView = 50.f;  // vertical, degrees
CameraView ViewOf(const Scene* scene, int width, int height);
}  // namespace SceneCamera
