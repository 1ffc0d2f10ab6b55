#pragma once
// A row of point markers showing an upgrade level: level n lights the first n + 1 points.
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "util/View.h"

class PointsProgressBar : public Component {
public:
    // Scene data: the points, first point first.
    std::vector<Handle<View>> _points;

    void SetValue(int level);
};
