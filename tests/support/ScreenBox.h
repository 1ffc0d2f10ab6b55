#pragma once
// What a UI rectangle or a flat rectangle in the world covers on screen, for layout tests.
#include "platform/Transform.h"
#include "platform/camera/Camera.h"
#include "platform/ui/RectTransform.h"

struct ScreenBox {
    Vec2 min{1e9f}, max{-1e9f};
    void Add(Vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool Overlaps(const ScreenBox& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

inline ScreenBox BoxOf(const UiRect& r) {
    ScreenBox box;
    box.Add(r.min());
    box.Add(r.max());
    return box;
}

// The rectangle around `centre` spanned by -/+`axisA` and -/+`axisB`, through the camera.
inline ScreenBox ProjectedBox(const Camera& camera, Vec3 centre, Vec3 axisA, Vec3 axisB) {
    ScreenBox box;
    for (float a : {-1.f, 1.f})
        for (float b : {-1.f, 1.f}) box.Add(Vec2(camera.WorldToScreenPoint(centre + a * axisA + b * axisB)));
    return box;
}
