/*
 * Builds SDL finger events from screen points and passes them straight to the host. The stick and
 * the tap use separate fingers, so the player can steer while something is pressed. Only the stick
 * keeps state here: whether its finger is down, and where it went down.
 */
#include "app/scenario/TouchScenarioInput.h"

#include "app/GameHost.h"
#include "platform/Engine.h"
#include "platform/Screen.h"
#include "ui/VirtualJoystick.h"

namespace {
constexpr SDL_FingerID StickFinger = 1;
constexpr SDL_FingerID TapFinger = 2;

VirtualJoystick* FindJoystick() {
    Engine* engine = Engine::Current();
    Scene* scene = engine ? engine->scene() : nullptr;
    return scene ? scene->FindFirst<VirtualJoystick>() : nullptr;
}
}  // namespace

void TouchScenarioInput::Send(Uint32 type, SDL_FingerID finger, Vec2 screen) {
    // The window is the screen: fingers come in 0..1 of it, y down from the top.
    const WindowGeometry window{Screen::width(), Screen::height(), Screen::width(), Screen::height()};
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = screen.x / static_cast<float>(Screen::width());
    // SDL counts y from the top, the screen point from the bottom: y 250 of 1000 becomes 0.75.
    e.tfinger.y = 1.f - screen.y / static_cast<float>(Screen::height());
    _host.Handle(e, window);
}

void TouchScenarioInput::SetJoystick(Vec2 value) {
    if (glm::length(value) < 1e-4f) {
        // Up is sent only for a held finger, so repeated zero values send nothing more.
        if (_stickHeld) Send(SDL_FINGERUP, StickFinger, _stickOrigin);
        _stickHeld = false;
        return;
    }
    VirtualJoystick* stick = FindJoystick();
    // Without a joystick in the scene nothing is sent and the held state stays as it was.
    if (!stick || !stick->background) return;
    const float radius = stick->background->ScreenRect().width * 0.5f;
    if (!_stickHeld) {
        // Down in the middle of the touch area, where the base then appears.
        _stickOrigin = stick->GetComponent<RectTransform>()->ScreenRect().center();
        _stickHeld = true;
        Send(SDL_FINGERDOWN, StickFinger, _stickOrigin);
    }
    // The offset is taken from the press point, not the last position, so repeating a value does
    // not add up. With a base 200 px wide, (0.5, 0) puts the finger 50 px to the right.
    Send(SDL_FINGERMOTION, StickFinger, _stickOrigin + value * radius);
}

bool TouchScenarioInput::SetKey(const std::string&, bool) { return false; }

void TouchScenarioInput::PointerDown(Vec2 screen) { Send(SDL_FINGERDOWN, TapFinger, screen); }

void TouchScenarioInput::PointerUp(Vec2 screen) { Send(SDL_FINGERUP, TapFinger, screen); }

void TouchScenarioInput::PointerMove(Vec2 screen) { Send(SDL_FINGERMOTION, TapFinger, screen); }
