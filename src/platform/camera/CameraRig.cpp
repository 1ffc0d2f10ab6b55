/*
 * Drives the main camera from virtual cameras. After each late update, OnAfterLateUpdate picks the
 * live virtual camera, moves the main camera to its pose, blending after a switch, and adds any
 * shake on top. The lists hold plain pointers, so a camera must be unregistered before it is
 * destroyed.
 */
#include "platform/camera/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "platform/EventStream.h"
#include "platform/Transform.h"

#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"

Camera* CameraRig::MainCamera() const {
    for (Camera* c : _cameras)
        if (c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

VirtualCamera* CameraRig::LiveCamera() const { return _live; }

void CameraRig::Register(Camera* camera) {
    if (std::find(_cameras.begin(), _cameras.end(), camera) != _cameras.end()) return;
    // Sorted by creation, so MainCamera's first match does not depend on the order in which
    // cameras register.
    auto at = std::upper_bound(_cameras.begin(), _cameras.end(), camera, [](Camera* a, Camera* b) {
        return a->CreationSerial() < b->CreationSerial();
    });
    _cameras.insert(at, camera);
}

void CameraRig::Unregister(Camera* camera) { std::erase(_cameras, camera); }

void CameraRig::Register(VirtualCamera* camera) {
    if (std::find(_virtual.begin(), _virtual.end(), camera) == _virtual.end()) _virtual.push_back(camera);
}

void CameraRig::Unregister(VirtualCamera* camera) {
    std::erase(_virtual, camera);
    // Clears the pointer before it can dangle; _hadLive stays set, so the next camera still blends
    // in.
    if (_live == camera) _live = nullptr;
}

VirtualCamera* CameraRig::PickLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : _virtual) {
        if (!v->isActiveAndEnabled()) continue;
        // On equal priority the camera activated last wins: of serials 3 and 5, the one with 5.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationSerial() > best->activationSerial()))
            best = v;
    }
    return best;
}

void CameraRig::OnAfterLateUpdate(float dt) {
    Camera* main = MainCamera();
    VirtualCamera* next = PickLive();
    if (!main || !next) {
        _live = next;
        _blending = false;
        return;
    }
    Transform& t = main->transform();
    if (next != _live) {
        // A switch: blend from wherever the main camera is now, unless nothing drove it before.
        _blending = _live != nullptr || _hadLive;
        // Starting from the current pose lets a switch in mid-blend go on without a jump.
        _fromPosition = t.position();
        _fromRotation = t.rotation();
        _fromFov = main->fieldOfView;
        _blendElapsed = 0.f;
        _live = next;
    }
    _hadLive = true;
    const Vec3 pos = next->DesiredPosition();
    const Quat rot = next->DesiredRotation();
    const float fov = next->fieldOfView > 0.f ? next->fieldOfView : main->fieldOfView;
    const float seconds = next->blendIn > 0.f ? next->blendIn : blendTime;
    if (_blending && seconds > 0.f) {
        _blendElapsed += dt;
        const float u = std::clamp(_blendElapsed / seconds, 0.f, 1.f);
        // Smoothstep eases both ends: u = 0.25 gives about 0.156, u = 0.5 gives 0.5.
        const float e = u * u * (3.f - 2.f * u);
        t.SetPosition(glm::mix(_fromPosition, pos, e));
        t.SetRotation(glm::slerp(_fromRotation, rot, e));
        main->fieldOfView = _fromFov + (fov - _fromFov) * e;
        if (u >= 1.f) _blending = false;
    } else {
        _blending = false;
        t.SetPosition(pos);
        t.SetRotation(rot);
        main->fieldOfView = fov;
    }
    if (_shakeSeconds > 0.f) {
        _shakeElapsed += dt;
        // The position was set afresh above, so shake offsets do not add up from frame to frame.
        const Vec2 wave = ShakeWave(_shakeElapsed) * ShakeStrength();
        t.SetPosition(t.position() + t.right() * wave.x + t.up() * wave.y);
        if (_shakeElapsed >= _shakeSeconds) _shakeSeconds = 0.f;
    }
}

void CameraRig::Shake(float strength, float seconds) {
    // Compares with what is left of the running shake: strength 1 halfway through has faded to
    // 0.25, so a new 0.2 is ignored and 0.3 takes over.
    if (strength <= 0.f || seconds <= 0.f || strength < ShakeStrength()) return;
    _shakeStrength = strength;
    _shakeSeconds = seconds;
    _shakeElapsed = 0.f;
    EventStream::Emit("shake", {{"strength", strength}, {"seconds", seconds}});
}

float CameraRig::ShakeStrength() const {
    if (_shakeSeconds <= 0.f) return 0.f;
    const float left = 1.f - std::clamp(_shakeElapsed / _shakeSeconds, 0.f, 1.f);
    return _shakeStrength * left * left;
}

// The weights of each axis sum to 1, so the offset per axis stays within ShakeStrength().
Vec2 CameraRig::ShakeWave(float t) {
    // Two unrelated frequencies per axis: a jolt, not a regular wobble.
    return {0.6f * std::sin(t * 47.f) + 0.4f * std::sin(t * 83.f + 1.3f),
            0.6f * std::sin(t * 59.f + 0.7f) + 0.4f * std::sin(t * 71.f + 2.1f)};
}
