#pragma once
// A directional light: it shines along the object's forward (+z) axis. The renderer uses the first
// active one in the scene (or a default sun when there is none). Pure data.
#include "platform/Component.h"
#include "platform/Math.h"

class Light : public Component {
public:
    Vec3 color{1.f, 0.95f, 0.85f};
    float intensity = 1.f;
    bool shadows = true;
};
