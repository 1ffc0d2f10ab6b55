/*
 * Builds a camera's matrices in LookAt and answers three questions from them: where a world point
 * lands in pixels, whether a sphere may be in view and how large it looks.
 */
#include "app/render/CameraView.h"

#include <algorithm>

CameraView CameraView::LookAt(Vec3 eye, Vec3 target, float fovY, int width, int height, float nearPlane,
                              float farPlane) {
    CameraView c;
    // A size of zero would give an aspect ratio of zero or a division by zero.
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

// Compares the centre's signed distance to each plane, positive inside, with the radius. A sphere
// near a corner of the frustum can pass although it lies outside.
bool CameraView::SphereVisible(Vec3 c, float r) const {
    // Frustum planes from the rows of the view-projection matrix (glm is column-major).
    const Mat4& m = viewProjection;
    const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]), row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]), row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    const Vec4 planes[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (const Vec4& p : planes) {
        const float len = glm::length(Vec3(p));
        if ((glm::dot(Vec3(p), c) + p.w) / len < -r) return false;
    }
    return true;
}

// With fovY 60, height 1080 and depth 20, a radius of 1.4 gives 1.4 * 1.732 * 0.5 * 1080 / 20,
// about 65 pixels.
float CameraView::PixelRadius(Vec3 center, float radius) const {
    // Clip w is the view depth for a perspective camera and 1 for an orthographic one.
    const float w = (viewProjection * Vec4(center, 1.f)).w;
    return radius * projection[1][1] * 0.5f * height / std::max(w, nearPlane);
}
