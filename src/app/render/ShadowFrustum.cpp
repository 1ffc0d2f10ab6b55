/*
 * Places the light's orthographic box around the spot the camera looks at, and tests what falls
 * within it. LightViewProjection centres the box on Focus, and its matrix is the one GroundBox and
 * Covers expect.
 */
#include "app/render/ShadowFrustum.h"

#include <algorithm>
#include <cmath>

namespace ShadowFrustum {
Vec3 Focus(const CameraView& cam) {
    if (cam.forward.y < -0.05f) {
        // Distance to the plane y = 0, capped at 60. From height 12 with forward.y = -0.5, t is 24
        // and the focus lies 19.2 along the ray.
        const float t = std::min(-cam.position.y / cam.forward.y, 60.f);
        return cam.position + cam.forward * (t * 0.8f);
    }
    return cam.position + cam.forward * 20.f;
}

Mat4 LightViewProjection(const CameraView& cam, Vec3 lightDirection, int texels) {
    const Vec3 focus = Focus(cam);
    const Vec3 dir = glm::normalize(lightDirection);
    // A look-at basis collapses when up is parallel to the view direction.
    const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    Mat4 view = glm::lookAtLH(focus - dir * Distance, focus, up);
    if (texels > 0) {
        const float texel = 2.f * Radius / texels;
        const Vec4 origin = view * Vec4(0, 0, 0, 1);
        const Vec2 snapped = glm::floor(Vec2(origin) / texel) * texel;
        // Moves the world origin onto a whole texel, a shift of less than one texel per axis.
        view = glm::translate(Mat4(1.f), Vec3(snapped - Vec2(origin), 0.f)) * view;
    }
    return glm::orthoLH_NO(-Radius, Radius, -Radius, Radius, 1.f, Distance * 2.f) * view;
}

bool GroundBox(const CameraView& camera, const Mat4& lightViewProjection, float y0, float y1, PixelBox& out) {
    const Mat4 inverse = glm::inverse(lightViewProjection);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f}) {
            // The light ray through this corner of the map, met with each ground height.
            const Vec4 a4 = inverse * Vec4(sx, sy, -1.f, 1.f), b4 = inverse * Vec4(sx, sy, 1.f, 1.f);
            const Vec3 a = Vec3(a4) / a4.w, b = Vec3(b4) / b4.w;
            // A nearly level ray would make the division below blow up.
            if (std::abs(b.y - a.y) < 1e-4f) return false;
            for (float h : {y0, y1}) {
                const Vec3 p = a + (b - a) * ((h - a.y) / (b.y - a.y));
                const Vec3 s = camera.WorldToScreen(p);
                if (s.z <= camera.nearPlane) return false;
                minX = std::min(minX, s.x);
                maxX = std::max(maxX, s.x);
                minY = std::min(minY, s.y);
                maxY = std::max(maxY, s.y);
            }
        }
    // The footprint is convex, so the corners bound it; two pixels of margin for rasterisation.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)) - 2);
    const int x1 = std::min(camera.width, static_cast<int>(std::ceil(maxX)) + 2);
    const int top = std::max(0, static_cast<int>(std::floor(minY)) - 2);
    const int bottom = std::min(camera.height, static_cast<int>(std::ceil(maxY)) + 2);
    if (x0 >= x1 || top >= bottom) {
        // True with an empty box means the footprint misses the screen; false means no useful
        // bound.
        out = {};
        return true;
    }
    if (x0 == 0 && top == 0 && x1 == camera.width && bottom == camera.height) return false;
    // Flips y: height 600 with bottom 500 gives y = 100.
    out = {x0, camera.height - bottom, x1 - x0, bottom - top};
    return true;
}

bool Covers(const Mat4& lightViewProjection, Vec3 center, float radius) {
    const Vec4 p = lightViewProjection * Vec4(center, 1.f);
    // Radius world units span 1 in clip space, so a radius of 8 widens the limit by 0.25.
    const float r = radius / Radius;
    return std::abs(p.x) <= 1.f + r && std::abs(p.y) <= 1.f + r;
}
}  // namespace ShadowFrustum
