#pragma once
// The bot's hands on the input devices: the stick, taps, a held and dragged finger, keys.
// A tap is a finger down for one frame and lifted the next; the frame that lifts it does nothing else.
#include <optional>
#include <string>

#include "app/scenario/ScenarioInput.h"
#include "platform/Math.h"

class BotControls {
public:
    explicit BotControls(ScenarioInput& input) : _input(input) {}

    // Call first each frame: lifts the finger of last frame's tap. True when it did (the frame is used).
    bool FinishTap();
    // Taps the object at `path` where the screen shows it; false when it is not on screen.
    bool Tap(const std::string& path);
    void TapAt(Vec2 screen);
    // Steers towards the point; true once within radius (the stick then lets go).
    bool WalkTo(Vec3 target, float radius);
    void Stop() { _input.SetJoystick({0.f, 0.f}); }
    // The walk to `target` has come no nearer for a while: something stands in the way.
    bool Stuck(Vec3 target) const;
    // A finger held on the screen and dragged: the first call puts it down.
    void Hold(Vec2 screen);
    void Release();
    bool holding() const { return _held.has_value(); }
    Vec2 heldAt() const { return _held.value_or(Vec2(0.f)); }
    void Key(const char* name, bool down) { _input.SetKey(name, down); }

private:
    ScenarioInput& _input;
    std::optional<Vec2> _tapped;
    std::optional<Vec2> _held;
    Vec3 _walkTarget{0.f};
    float _nearest = 0.f;     // nearest the walk to _walkTarget has come, and when
    double _nearestAt = 0.0;
};
