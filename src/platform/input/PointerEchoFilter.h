#pragma once
// One press is one press, whatever the device. Some hosts report a touch twice: as a finger and as a
// mouse click at the same spot (an X11 touchscreen's pointer emulation, a browser's compatibility mouse
// events), or a click as a mouse press and a finger (mouse-as-touch). A press of the other kind that
// comes while a press is held, or shortly after it, near the same point, is that press's echo: the host
// drops it, its drags and its release.
#include <cstdint>

#include "platform/Math.h"

class PointerEchoFilter {
public:
    enum class Source { Mouse, Finger };

    static constexpr uint32_t EchoMilliseconds = 500;
    // Radius of "the same spot", as a fraction of the screen's shorter side.
    static constexpr float EchoRadiusFraction = 0.05f;

    // A press went down at `ms` (the event's timestamp) at a screen point. False: it is the echo of a
    // press of the other source and must be ignored.
    bool Down(Source source, uint32_t ms, Vec2 screen, float screenShortSide);
    // A press of the source lifted (a counted one; echoes never reach here).
    void Up(Source source, uint32_t ms, Vec2 screen);
    void Reset();

private:
    struct Press {
        bool held = false;
        bool seen = false;
        uint32_t lastMs = 0;  // when it went down or, once lifted, when it lifted
        Vec2 at{0.f};
    };
    Press& Of(Source s) { return s == Source::Mouse ? _mouse : _finger; }
    Press _mouse, _finger;
};
