#pragma once
// A level's look: the ground, sky, light and fog, the colours of the props beside the track and how
// many of each kind stand in a 40 m stretch of one side. The defaults are the dusty desert of the
// first levels; a level's "scenery" block in its content file changes what it names.
#include "platform/Math.h"

struct SceneryPalette {
    Vec4 rock{0.52f, 0.48f, 0.42f, 1.f};
    Vec4 darkRock{0.40f, 0.37f, 0.33f, 1.f};
    Vec4 wood{0.36f, 0.27f, 0.19f, 1.f};
    Vec4 deadWood{0.42f, 0.36f, 0.30f, 1.f};
    Vec4 wreck{0.50f, 0.26f, 0.15f, 1.f};
    Vec4 patch{0.55f, 0.48f, 0.36f, 1.f};
    Vec4 foliage{0.36f, 0.42f, 0.24f, 1.f};  // bushes, pines, cacti
    Vec4 wall{0.58f, 0.54f, 0.50f, 1.f};     // ruins
};

// Props per chunk and side (fractions are chances); 0 leaves a kind out.
struct SceneryMix {
    float rocks = 4.f;
    float trees = 2.f;  // dead trees
    float patches = 2.f;
    float wrecks = 0.4f;
    float fences = 0.35f;
    float bushes = 0.f;
    float pines = 0.f;
    float cacti = 0.f;
    float ruins = 0.f;
    bool poles = true;
};

struct SceneryTheme {
    Vec4 ground{0.62f, 0.55f, 0.42f, 1.f};
    Vec3 skyColor{0.62f, 0.72f, 0.80f};
    Vec3 horizonColor{0.86f, 0.80f, 0.70f};  // also the fog's colour
    Vec3 ambientSky{0.46f, 0.50f, 0.56f};
    Vec3 ambientGround{0.30f, 0.26f, 0.22f};
    float fogStart = 30.f;
    float fogEnd = 160.f;
    Vec3 sunColor{1.f, 0.95f, 0.85f};
    float sunIntensity = 1.f;
    Vec2 sunAngles{50.f, 30.f};  // pitch and yaw in degrees
    SceneryPalette palette;
    SceneryMix mix;
};
