/*
 * Works out the pose a virtual camera asks for and keeps it registered with the scene's rig while
 * enabled. Targets are held as handles and looked up on every query, so the pose tracks a moving
 * target and falls back to the camera's own transform when none resolves.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/Scene.h"
#include "platform/camera/CameraRig.h"

namespace {
uint64_t g_activations = 0;
}

void VirtualCamera::SetFollow(Transform* target) { _follow = target ? target->gameObject() : nullptr; }
void VirtualCamera::SetLookAt(Transform* target) { _lookAt = target ? target->gameObject() : nullptr; }
Transform* VirtualCamera::follow() const {
    GameObject* go = _follow.Get();
    return go ? &go->transform() : nullptr;
}
Transform* VirtualCamera::lookAt() const {
    GameObject* go = _lookAt.Get();
    return go ? &go->transform() : nullptr;
}

Vec3 VirtualCamera::DesiredPosition() const {
    if (Transform* f = follow()) return f->position() + followOffset;
    return transform().position();
}

Quat VirtualCamera::DesiredRotation() const {
    if (Transform* l = lookAt()) {
        const Vec3 dir = l->position() + lookOffset - DesiredPosition();
        // A target practically at the camera gives no direction to normalise.
        if (glm::dot(dir, dir) > 1e-12f) return Math::LookRotation(dir);
    }
    return transform().rotation();
}

void VirtualCamera::OnEnable() {
    // Numbered before registering; 0 means never enabled.
    _activationSerial = ++g_activations;
    scene()->Module<CameraRig>().Register(this);
}

void VirtualCamera::OnDisable() {
    if (CameraRig* rig = scene()->FindModule<CameraRig>()) rig->Unregister(this);
}
