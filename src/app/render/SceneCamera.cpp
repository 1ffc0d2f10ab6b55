/*
 * Turns the scene's main camera into the sizes, vectors and matrices a frame is drawn with, or
 * builds a fixed view when there is no such camera.
 */
#include "app/render/SceneCamera.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraRig.h"

namespace SceneCamera {
CameraView ViewOf(const Scene* scene, int width, int height) {
    // The camera rig keeps the scene's cameras, so finding the main one does not walk the scene.
    const CameraRig* rig = scene ? scene->FindModule<CameraRig>() : nullptr;
    if (Camera* cam = rig ? rig->MainCamera() : nullptr) {
        CameraView c;
        // At least one pixel each way, so a zero-height window cannot cause a division by zero in
        // the aspect ratio.
        c.width = std::max(width, 1);
        c.height = std::max(height, 1);
        c.position = cam->transform().position();
        c.forward = cam->transform().forward();
        c.nearPlane = cam->nearClipPlane;
        c.farPlane = cam->farClipPlane;
        c.view = cam->ViewMatrix();
        c.projection = glm::perspective(glm::radians(cam->fieldOfView), static_cast<float>(c.width) / c.height,
                                        c.nearPlane, c.farPlane);
        // Projection stands on the left because a world point must pass through the view matrix
        // first.
        c.viewProjection = c.projection * c.view;
        return c;
    }
    return CameraView::LookAt({0, 12, -14}, {0, 0, 4}, DefaultFieldOfView, width, height);
}
}  // namespace SceneCamera
