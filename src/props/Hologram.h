#pragma once
// A pulsing, semi-transparent preview of what a purchase zone sells, shown while the player stands in it.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/MaterialPropertyBlock.h"

class MeshRenderer;
class View;

class Hologram : public Component {
public:
    // Scene data.
    View* _view = nullptr;
    std::vector<MeshRenderer*> _renderers;  // renderers whose colour pulses
    Vec2 _minMaxAlpha{0.f, 1.f};            // alpha at the bottom and top of the pulse
    float _speed = 1;                       // angular speed of the pulse, radians per second

    bool IsActive() const { return _isActive; }
    // The alpha of the pulse at game time `time`.
    float AlphaAt(float time) const;

    void Awake() override;
    void Enable();
    void Disable();

private:
    Routine Pulse();
    std::vector<MaterialPropertyBlock> _propertyBlocks;
    bool _isActive = false;
    RoutineHandle _pulse;
};
