#include "app/render/ShadowFrustum.h"

#include <algorithm>
#include <cmath>

namespace ShadowFrustum {
Vec3 Focus(const CameraView& cam) {
    if (cam.forward.y < -0.05f) {
        const float t = std::min(-cam.position.y / cam.forward.y, 60.f);
        return cam.position + cam.forward * (t * 0.8f);
    }
    return cam.position + cam.forward * 20.f;
}

Mat4 LightViewProjection(const CameraView& cam, Vec3 lightDirection, int texels) {
    const Vec3 focus = Focus(cam);
    const Vec3 dir = glm::normalize(lightDirection);
    const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    Mat4 view = glm::lookAtLH(focus - dir * Distance, focus, up);
    if (texels > 0) {
        const float texel = 2.f * Radius / texels;
        const Vec4 origin = view * Vec4(0, 0, 0, 1);
        const Vec2 snapped = glm::floor(Vec2(origin) / texel) * texel;
        view = glm::translate(Mat4(1.f), Vec3(snapped - Vec2(origin), 0.f)) * view;
    }
    return glm::orthoLH_NO(-Radius, Radius, -Radius, Radius, 1.f, Distance * 2.f) * view;
}

bool Covers(const Mat4& lightViewProjection, Vec3 center, float radius) {
    const Vec4 p = lightViewProjection * Vec4(center, 1.f);
    const float r = radius / Radius;
    return std::abs(p.x) <= 1.f + r && std::abs(p.y) <= 1.f + r;
}
}  // namespace ShadowFrustum
