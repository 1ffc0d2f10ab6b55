/*
 * Turns a scene action into a jolt of the main camera, weakened by distance; without a scene or
 * main camera nothing happens.
 */
#include "props/CameraShake.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraRig.h"

float CameraShake::StrengthAt(float distance) const {
    // Linear falloff: at strength 0.2 and range 50, distance 25 gives 0.1. A range of 0 or less
    // gives 0.
    const float left = _range > 0.f ? 1.f - distance / _range : 0.f;
    return _strength * std::clamp(left, 0.f, 1.f);
}

void CameraShake::Play() {
    Scene* s = scene();
    Camera* camera = Camera::main();
    if (!s || !camera) return;
    const float strength = StrengthAt(glm::distance(camera->transform().position(), transform().position()));
    if (strength > 0.f) s->Module<CameraRig>().Shake(strength, _seconds);
}

bool CameraShake::Operation(std::string_view operation, bool run) {
    return Named(operation, run, {{"Play", [this] { Play(); }}});
}
