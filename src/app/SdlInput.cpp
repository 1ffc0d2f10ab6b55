/*
 * Turns SDL events, one at a time, into changes on the engine's input devices. Handle picks the
 * device by event type, converts positions to drawable pixels and drops keys and buttons that have
 * no engine counterpart. Left mouse presses and finger presses share one echo filter, so a press
 * reported both ways is passed on once. Finger slots, raw stick axes and the open controller are
 * remembered between events, and losing focus clears the finger slots together with the devices.
 */
#include "app/SdlInput.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/input/InputDevices.h"

namespace {
// Stick lengths below this, on a scale where full tilt is 1, count as centred.
constexpr float StickDeadZone = 0.15f;

// Letters, digits 1 to 9 and F1 to F12 are mapped by offset, so those runs in Key must stay
// contiguous and in SDL's order. SDL_SCANCODE_C, for example, is 2 past A and gives the Key 2 past
// Key::A.
std::optional<Key> KeyOf(SDL_Scancode code) {
    // Physical positions, so WASD works on every keyboard layout.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        // SDL places 0 after 9, outside the range handled above, so it needs its own case.
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        default: return std::nullopt;
    }
}

// Face buttons are mapped by place on the pad rather than by letter: A is the bottom one, hence
// South. Buttons without a case, such as the guide button, give nullopt and Handle ignores them.
std::optional<GamepadButton> ButtonOf(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStickPress;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStickPress;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        default: return std::nullopt;
    }
}

// Window point (top-left origin) -> drawable pixel (bottom-left origin).
Vec2 ToScreen(const WindowGeometry& g, float x, float y) {
    // The max keeps a window reported with zero size from dividing by zero. With a 540x960 window
    // on a 1080x1920 drawable both scales are 2, so point (270, 240) becomes pixel (540, 1440).
    const float sx = static_cast<float>(g.drawableWidth) / std::max(g.windowWidth, 1);
    const float sy = static_cast<float>(g.drawableHeight) / std::max(g.windowHeight, 1);
    return {x * sx, static_cast<float>(g.drawableHeight) - y * sy};
}

// Fingers come normalised to 0..1 across the window.
Vec2 FingerToScreen(const WindowGeometry& g, float nx, float ny) {
    // No window size is needed, as the fractions scale straight to pixels: on a 1080x1920 drawable
    // (0.5, 0.25) becomes (540, 1440).
    return {nx * g.drawableWidth, (1.f - ny) * g.drawableHeight};
}

float ShortSide(const WindowGeometry& g) { return static_cast<float>(std::min(g.drawableWidth, g.drawableHeight)); }

// Applies a round dead zone to the stick as a whole, so the direction is kept and only the length
// is rescaled.
Vec2 Stick(int16_t x, int16_t y) {
    // SDL's y grows downwards; the engine's stick has y up.
    Vec2 v(x / 32767.f, -y / 32767.f);
    const float len = glm::length(v);
    // This return also covers a centred stick, whose zero length would otherwise be divided by
    // below.
    if (len < StickDeadZone) return Vec2(0.f);
    // Rescaling starts the output at 0 at the edge of the dead zone instead of jumping to 0.15: a
    // length of 0.5 gives 0.35 / 0.85, about 0.41. The cap holds corners, where both axes are at
    // full, to length 1.
    return v / len * std::min(1.f, (len - StickDeadZone) / (1.f - StickDeadZone));
}
}  // namespace

WindowGeometry WindowGeometry::Of(SDL_Window* window) {
    WindowGeometry g;
    SDL_GetWindowSize(window, &g.windowWidth, &g.windowHeight);
    SDL_GL_GetDrawableSize(window, &g.drawableWidth, &g.drawableHeight);
    return g;
}

SdlInput::~SdlInput() {
    if (_controller) SDL_GameControllerClose(_controller);
}

void SdlInput::Start(InputDevices& devices) {
    // Stops at the first controller that opens; a device that is no game controller or fails to
    // open leaves _controller null and the loop goes on.
    for (int i = 0; i < SDL_NumJoysticks() && !_controller; ++i) OpenController(i, devices);
}

void SdlInput::OpenController(int deviceIndex, InputDevices& devices) {
    // One controller is used at a time, so a second one plugged in leaves the first in charge.
    if (_controller || !SDL_IsGameController(deviceIndex)) return;
    _controller = SDL_GameControllerOpen(deviceIndex);
    devices.gamepad.SetConnected(_controller != nullptr);
}

void SdlInput::ReleaseAll(InputDevices& devices) {
    devices.ReleaseAll();
    // With the slots freed, later motion or release events of fingers still on the glass find no
    // slot and are ignored until they press again.
    for (auto& f : _fingers) f = -1;
    _echoes.Reset();
    _leftIsEcho = false;
}

bool SdlInput::LeftButtonCounts(uint32_t ms, bool down, Vec2 at, const WindowGeometry& window) {
    if (down) {
        // The filter decides whether this press repeats a finger's; the answer is kept because the
        // release must be treated the same way.
        _leftIsEcho = !_echoes.Down(PointerEchoFilter::Source::Mouse, ms, at, ShortSide(window));
        return !_leftIsEcho;
    }
    // The release of an echoed press is swallowed too, since the engine never saw that button go
    // down.
    if (_leftIsEcho) {
        _leftIsEcho = false;
        return false;
    }
    _echoes.Up(PointerEchoFilter::Source::Mouse, ms, at);
    return true;
}

// Gives each finger a small index that stays the same while it is down. With allocate false, an
// unknown finger gives -1.
int SdlInput::FingerSlot(SDL_FingerID finger, bool allocate) {
    for (size_t i = 0; i < _fingers.size(); ++i)
        if (_fingers[i] == finger) return static_cast<int>(i);
    if (!allocate) return -1;
    // Reuses the lowest free slot before growing: if fingers hold 0 and 1 and the first lifts, the
    // next press gets 0 while the other keeps 1.
    for (size_t i = 0; i < _fingers.size(); ++i)
        if (_fingers[i] == -1) {
            _fingers[i] = finger;
            return static_cast<int>(i);
        }
    _fingers.push_back(finger);
    return static_cast<int>(_fingers.size()) - 1;
}

void SdlInput::Handle(const SDL_Event& e, const WindowGeometry& window, InputDevices& in) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat of a held key is no new press.
            if (e.key.repeat) break;
            if (auto key = KeyOf(e.key.keysym.scancode)) in.keyboard.SetKey(*key, e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger, already reported as a touch
            in.mouse.SetPosition(ToScreen(window, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const Vec2 at = ToScreen(window, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // The position is set before the button, so the press is seen where it happened. An
            // echoed left click still moves the pointer.
            in.mouse.SetPosition(at);
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.button.button == SDL_BUTTON_LEFT) {
                if (!LeftButtonCounts(e.button.timestamp, down, at, window)) break;
                in.mouse.SetButton(MouseButton::Left, down);
            }
            if (e.button.button == SDL_BUTTON_RIGHT) in.mouse.SetButton(MouseButton::Right, down);
            if (e.button.button == SDL_BUTTON_MIDDLE) in.mouse.SetButton(MouseButton::Middle, down);
            break;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) in.mouse.AddScroll(Vec2(e.wheel.preciseX, e.wheel.preciseY));
            break;
        case SDL_FINGERDOWN: {
            // A mouse-as-touch finger is the mouse press SDL already reported.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const Vec2 at = FingerToScreen(window, e.tfinger.x, e.tfinger.y);
            // A finger refused as an echo gets no slot, so its motion and release are dropped by
            // the lookups below.
            if (!_echoes.Down(PointerEchoFilter::Source::Finger, e.tfinger.timestamp, at, ShortSide(window))) break;
            in.touchscreen.TouchDown(FingerSlot(e.tfinger.fingerId, true), at);
            break;
        }
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            if (int slot = FingerSlot(e.tfinger.fingerId, false); slot >= 0)
                in.touchscreen.TouchMove(slot, FingerToScreen(window, e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            if (int slot = FingerSlot(e.tfinger.fingerId, false); slot >= 0) {
                const Vec2 at = FingerToScreen(window, e.tfinger.x, e.tfinger.y);
                in.touchscreen.TouchUp(slot, at);
                _echoes.Up(PointerEchoFilter::Source::Finger, e.tfinger.timestamp, at);
                // Freed only after the release has been passed on under this slot.
                _fingers[slot] = -1;
            }
            break;
        // Here which is a device index, as OpenController expects; in the removal event below it
        // is an instance id.
        case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which, in); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (_controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(_controller)) == e.cdevice.which) {
                SDL_GameControllerClose(_controller);
                _controller = nullptr;
                // Each axis event sends both sticks from these stored values, so old ones would
                // make the next controller start out tilted.
                _axes[0] = _axes[1] = _axes[2] = _axes[3] = 0;
                in.gamepad.SetLeftStick(Vec2(0.f));
                in.gamepad.SetRightStick(Vec2(0.f));
                in.gamepad.SetConnected(false);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: _axes[0] = e.caxis.value; break;
                case SDL_CONTROLLER_AXIS_LEFTY: _axes[1] = e.caxis.value; break;
                case SDL_CONTROLLER_AXIS_RIGHTX: _axes[2] = e.caxis.value; break;
                case SDL_CONTROLLER_AXIS_RIGHTY: _axes[3] = e.caxis.value; break;
                default: break;
            }
            // SDL reports one axis per event, but the dead zone needs both, so each stick is
            // rebuilt from its stored pair.
            in.gamepad.SetLeftStick(Stick(_axes[0], _axes[1]));
            in.gamepad.SetRightStick(Stick(_axes[2], _axes[3]));
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto b = ButtonOf(e.cbutton.button)) in.gamepad.SetButton(*b, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_WINDOWEVENT:
            // Releases that happen while another window has the focus may not arrive here, which
            // would leave keys held down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll(in);
            break;
        case SDL_APP_WILLENTERBACKGROUND: ReleaseAll(in); break;
        default: break;
    }
}
