#pragma once
// Per-scene camera registry and virtual-camera rig (a scene module: scene.Module<CameraRig>()).
// After LateUpdate it puts the main camera at the pose of the live virtual camera. When the live one
// changes it blends from where the main camera was to the new one over `blendTime` seconds, or the new
// one's own `blendIn` (ease in and out; the target keeps moving meanwhile). The very first live camera is cut to, and with no
// active virtual camera the main camera is left where it is.
// Shake(strength, seconds) jolts the placed camera sideways and up (a blast, a heavy landing): the
// offset starts at `strength` world units and fades to nothing; the pose it jolts is untouched.
#include <vector>

#include "platform/Math.h"
#include "platform/Scene.h"

class Camera;
class VirtualCamera;

class CameraRig : public SceneModule {
public:
    explicit CameraRig(Scene& scene) : _scene(scene) {}

    float blendTime = 0.5f;  // seconds

    Camera* MainCamera() const;
    VirtualCamera* LiveCamera() const;  // the one driving (or blending to) now, or null
    bool IsBlending() const { return _blending; }

    void Register(Camera* camera);
    void Unregister(Camera* camera);
    void Register(VirtualCamera* camera);
    void Unregister(VirtualCamera* camera);

    void OnAfterLateUpdate(float dt) override;

    // A stronger shake replaces a weaker one in progress; a weaker one is left out. Written to the
    // event stream as `shake` {"strength", "seconds"}.
    void Shake(float strength, float seconds);
    // The offset a shake gives `t` seconds in (camera right, camera up), before fading.
    static Vec2 ShakeWave(float t);
    // Strength left of the shake in progress (0 when none).
    float ShakeStrength() const;

private:
    VirtualCamera* PickLive() const;

    Scene& _scene;
    std::vector<Camera*> _cameras;       // creation order
    std::vector<VirtualCamera*> _virtual;
    VirtualCamera* _live = nullptr;
    bool _blending = false;
    bool _hadLive = false;  // some virtual camera drove the main camera before
    float _blendElapsed = 0.f;
    Vec3 _fromPosition{0.f};
    Quat _fromRotation = Math::Identity();
    float _fromFov = 60.f;
    float _shakeStrength = 0.f;
    float _shakeSeconds = 0.f;
    float _shakeElapsed = 0.f;
};
