/*
 * Converts between world space, GL eye and clip space, and screen pixels for a perspective camera.
 * The point and ray conversions work directly from the transform, field of view and pixel
 * rectangle, without the matrices; PixelDirection is the shared step from a pixel back to the
 * world. Enabled cameras register with the scene's CameraRig, which is where main() finds its
 * answer.
 */
#include "platform/camera/Camera.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/camera/CameraRig.h"

void Camera::SetScreenSize(int width, int height) { Screen::SetSize(width, height); }
int Camera::screenWidth() { return Screen::width(); }
int Camera::screenHeight() { return Screen::height(); }

Camera* Camera::main() {
    Engine* engine = Engine::Current();
    Scene* scene = engine ? engine->scene() : nullptr;
    if (!scene) return nullptr;
    CameraRig* rig = scene->FindModule<CameraRig>();
    return rig ? rig->MainCamera() : nullptr;
}

PixelRect Camera::pixelRect() const {
    if (_hasRect) return _rect;
    return {0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Camera::SetPixelRect(PixelRect rect) {
    _rect = rect;
    _hasRect = true;
}

float Camera::aspect() const {
    const PixelRect r = pixelRect();
    // A rectangle without height gives 1 instead of a division by zero.
    return r.height > 0.f ? r.width / r.height : 1.f;
}

Mat4 Camera::ViewMatrix() const {
    // The transform's scale is left out, so a scaled camera object does not distort the view.
    const Mat4 world = glm::translate(Mat4(1.f), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::scale(Mat4(1.f), Vec3(1.f, 1.f, -1.f)) * glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(fieldOfView * Math::Deg2Rad, aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    const PixelRect r = pixelRect();
    const float depth = local.z;
    const float tanHalf = std::tan(fieldOfView * 0.5f * Math::Deg2Rad);
    // A point in the camera's own plane has no projection; the centre with depth 0 stands in for a
    // division by zero.
    if (std::abs(depth) < 1e-12f) return Vec3(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.f);
    const float ndcX = local.x / (depth * tanHalf * aspect());
    // With a 90 degree field of view, a point 5 up at depth 10 gives 0.5, which is pixel 810 of
    // 1080. Behind the camera the negative depth mirrors x and y, so check the sign of the
    // returned z.
    const float ndcY = local.y / (depth * tanHalf);
    return Vec3(r.x + (ndcX + 1.f) * 0.5f * r.width, r.y + (ndcY + 1.f) * 0.5f * r.height, depth);
}

Vec3 Camera::PixelDirection(Vec2 screen) const {
    const PixelRect r = pixelRect();
    const float ndcX = r.width > 0.f ? (screen.x - r.x) / r.width * 2.f - 1.f : 0.f;
    const float ndcY = r.height > 0.f ? (screen.y - r.y) / r.height * 2.f - 1.f : 0.f;
    const float tanHalf = std::tan(fieldOfView * 0.5f * Math::Deg2Rad);
    // The local z of 1 makes a multiple of this vector reach exactly that depth along forward,
    // which both callers below rely on.
    return transform().rotation() * Vec3(ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.f);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return transform().position() + PixelDirection(Vec2(screen)) * screen.z;
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    const Vec3 dir = PixelDirection(Vec2(screen));
    return Ray(transform().position() + dir * nearClipPlane, dir);
}

void Camera::OnEnable() { scene()->Module<CameraRig>().Register(this); }
void Camera::OnDisable() {
    if (CameraRig* rig = scene()->FindModule<CameraRig>()) rig->Unregister(this);
}
