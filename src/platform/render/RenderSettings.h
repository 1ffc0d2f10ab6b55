#pragma once
// Per-scene look: sky, ambient light, fog and the hologram tint. Scene builders set it through
// scene.Module<RenderSettings>(); the renderer reads it every frame.
#include "platform/Math.h"
#include "platform/Scene.h"

class RenderSettings : public SceneModule {
public:
    RenderSettings() = default;
    explicit RenderSettings(Scene&) {}

    Vec3 skyColor{0.62f, 0.72f, 0.80f};      // top of the sky
    Vec3 horizonColor{0.86f, 0.80f, 0.70f};  // the sky at the horizon, also the fog colour
    Vec3 ambientSky{0.46f, 0.50f, 0.56f};    // ambient light from above
    Vec3 ambientGround{0.30f, 0.26f, 0.22f}; // ambient light from below
    bool fog = true;
    float fogStart = 25.f;                   // world units from the camera
    float fogEnd = 140.f;
    Vec3 hologramTint{0.15f, 0.95f, 0.90f};
};
