#pragma once
// Multi-touch screen. The host reports each finger by a stable id (0 or more, small integers: the UI
// keeps -1 for the mouse); positions are screen pixels
// (bottom-left origin). Touches are latched at frame start: a finger that goes down and up between two
// frames still appears for one frame with both began and ended set.
#include <vector>

#include "platform/Math.h"

struct Touch {
    int id = 0;
    Vec2 position{0.f};
    Vec2 startPosition{0.f};  // where the finger went down
    Vec2 delta{0.f};          // movement since the previous frame
    bool pressed = false;     // still on the glass at the end of this frame's events
    bool began = false;       // went down since the previous frame
    bool ended = false;       // lifted since the previous frame
};

class Touchscreen {
public:
    // Writer side: takes effect at the next frame start.
    void TouchDown(int id, Vec2 screenPixels);
    void TouchMove(int id, Vec2 screenPixels);
    void TouchUp(int id, Vec2 screenPixels);
    void ReleaseAll();

    // This frame's touches in the order the fingers went down.
    const std::vector<Touch>& touches() const { return _touches; }
    const Touch* Find(int id) const;
    bool AnyPressed() const;
    // The first finger still down, else null.
    const Touch* primaryTouch() const;

    void Latch();

private:
    struct Pending {
        int id;
        Vec2 position, start;
        bool down, began, ended;
    };
    Pending* FindPending(int id);
    std::vector<Pending> _pending;
    std::vector<Touch> _touches;
};
