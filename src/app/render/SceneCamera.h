#pragma once
// Picks the view to draw a scene from: the active object tagged "MainCamera" (looking along its
// forward axis), or a default view over the origin when the scene has none.
#include "app/render/CameraView.h"

class Scene;

namespace SceneCamera {
inline constexpr float DefaultFieldOfView = 50.f;  // vertical, degrees
CameraView ViewOf(const Scene* scene, int width, int height);
}  // namespace SceneCamera
