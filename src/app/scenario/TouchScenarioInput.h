#pragma once
// Scenario input as a touch screen makes it: SDL finger events handed to the host, nothing else.
// The joystick is a finger held in the on-screen joystick's area and moved by the asked value times
// the base's radius; a tap is a second finger. A touch screen has no keys, so every key is unknown.
#include <SDL.h>

#include "app/scenario/ScenarioInput.h"

class GameHost;

class TouchScenarioInput : public ScenarioInput {
public:
    explicit TouchScenarioInput(GameHost& host) : _host(host) {}

    void SetJoystick(Vec2 value) override;
    bool SetKey(const std::string& name, bool down) override;
    void PointerDown(Vec2 screen) override;
    void PointerUp(Vec2 screen) override;
    // The tapping finger slides (a drag: the turret's crosshair follows it, and held it fires).
    void PointerMove(Vec2 screen) override;

private:
    void Send(Uint32 type, SDL_FingerID finger, Vec2 screen);

    GameHost& _host;
    bool _stickHeld = false;
    Vec2 _stickOrigin{0.f};
};
