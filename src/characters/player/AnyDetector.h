#pragma once
// Is anything of the given layers near? A sphere overlap around this object.
#include "platform/Component.h"
#include "platform/physics/LayerMask.h"

class AnyDetector : public Component {
public:
    // Scene data.
    LayerMask _layerMask = LayerMask::Everything();
    float _radius = 3;

    bool Any() const;
};
