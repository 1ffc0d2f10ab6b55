#pragma once
// A camera position the rig can put the main camera in. The live virtual camera is the active and
// enabled one with the highest priority (ties: the one activated last); the rig blends the main camera
// to it whenever the live one changes (CameraRig).
//
// Pose: with a follow target the camera sits at target position + followOffset (world axes), otherwise
// at its own transform's position; with a look target it faces that target's position + lookOffset
// (world axes), otherwise it takes its own transform's rotation. A turret camera is thus simply a child
// object placed behind the turret.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

class VirtualCamera : public Component {
public:
    // Scene data.
    int priority = 10;
    Vec3 followOffset{0.f};  // world units, world axes
    float fieldOfView = 0.f;  // vertical degrees given to the main camera; 0 keeps the camera's own
    Vec3 lookOffset{0.f};     // world units, world axes, from the look target to the point looked at
    float blendIn = 0.f;      // seconds the rig takes to blend to this camera; 0: the rig's blendTime

    void SetFollow(Transform* target);
    void SetLookAt(Transform* target);
    Transform* follow() const;
    Transform* lookAt() const;

    Vec3 DesiredPosition() const;
    Quat DesiredRotation() const;
    // Increases each time the camera becomes active; the rig breaks priority ties with it.
    uint64_t activationSerial() const { return _activationSerial; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<GameObject> _follow;
    Handle<GameObject> _lookAt;
    uint64_t _activationSerial = 0;
};
