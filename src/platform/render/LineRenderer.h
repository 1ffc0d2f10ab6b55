#pragma once
// A polyline drawn as a camera-facing ribbon (the electric bolt between chained targets). Pure data.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class LineRenderer : public Component {
public:
    std::vector<Vec3> positions;  // world space when useWorldSpace, else local to the object
    float width = 0.15f;          // world units
    Vec4 color{0.55f, 0.9f, 1.f, 1.f};
    bool useWorldSpace = true;
};
