#pragma once
// The tutorial hand: shown over the button the player should press next.
#include "platform/Math.h"

class ITutorialGUI {
public:
    virtual ~ITutorialGUI() = default;
    // Shows the hand at `globalPosition`: a world position projected to the screen every frame when
    // `toScreen` is true, otherwise a screen point in pixels (bottom-left origin).
    virtual void Enable(Vec3 globalPosition, bool toScreen) = 0;
    virtual void Disable() = 0;
};
