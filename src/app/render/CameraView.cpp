#include "app/render/CameraView.h"

#include <algorithm>

CameraView CameraView::LookAt(Vec3 eye, Vec3 target, float fovY, int width, int height, float nearPlane,
                              float farPlane) {
    CameraView c;
    c.width = std::max(width, 1);
    c.height = std::max(height, 1);
    c.position = eye;
    c.forward = glm::normalize(target - eye);
    c.nearPlane = nearPlane;
    c.farPlane = farPlane;
    c.view = glm::lookAtLH(eye, target, Vec3(0, 1, 0));
    c.projection = glm::perspectiveLH_NO(glm::radians(fovY), static_cast<float>(c.width) / c.height, nearPlane, farPlane);
    c.viewProjection = c.projection * c.view;
    return c;
}

Vec3 CameraView::WorldToScreen(Vec3 world) const {
    const Vec4 clip = viewProjection * Vec4(world, 1.f);
    const float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    const Vec3 ndc = Vec3(clip) / w;
    return {(ndc.x * 0.5f + 0.5f) * width, (0.5f - ndc.y * 0.5f) * height, clip.w};
}
