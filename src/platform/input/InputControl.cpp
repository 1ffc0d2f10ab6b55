/*
 * Turns a control path into a small record and later reads that record against the current device
 * state. Parse picks a reader by device name, and the reader stores which control is meant in
 * _index, _what, _part and _valueType; ReadFloat and ReadVector2 interpret those fields per
 * device, so both sides must agree on the numbers. The two read methods call each other: a
 * vector's float is its length, and a scalar's vector carries the float in x. Each control has its
 * own direct read in one of them, which ends the exchange.
 */
#include "platform/input/InputControl.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/input/InputDevices.h"

namespace {
// tolower is undefined for negative values, which a plain char can hold, hence the unsigned char
// step.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Keeps empty pieces, so "stick/" gives {"stick", ""} and is refused later instead of passing as
// "stick".
std::vector<std::string> SplitPath(std::string_view rest) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= rest.size()) {
        const size_t slash = rest.find('/', start);
        const size_t end = slash == std::string_view::npos ? rest.size() : slash;
        parts.push_back(Lower(rest.substr(start, end - start)));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// wentDown covers a tap that was released before this read, which held alone would miss.
float ButtonValue(const ButtonState& b) { return b.held || b.wentDown ? 1.f : 0.f; }
}  // namespace

std::optional<InputControl> InputControl::Parse(std::string_view path) {
    if (path.size() < 3 || path[0] != '<') return std::nullopt;
    const size_t close = path.find('>');
    // In "<Gamepad>/leftStick/up" the '>' is at 8, so the device is cut from 1 to 7 and the parts
    // start at 10.
    if (close == std::string_view::npos || close + 1 >= path.size() || path[close + 1] != '/') return std::nullopt;
    const std::string device = Lower(path.substr(1, close - 1));
    const Parts parts = SplitPath(path.substr(close + 2));
    if (parts.empty() || parts[0].empty()) return std::nullopt;
    static const std::pair<const char*, bool (InputControl::*)(const Parts&)> Readers[] = {
        {"keyboard", &InputControl::ReadKeyboard},       {"mouse", &InputControl::ReadMouse},
        {"touchscreen", &InputControl::ReadTouchscreen}, {"gamepad", &InputControl::ReadGamepad},
        {"androidjoystick", &InputControl::ReadAndroidJoystick}};
    InputControl c;
    c._path = std::string(path);
    // A reader may have set some fields before it returns false; c is then dropped, so no
    // half-filled control gets out.
    for (const auto& [name, read] : Readers)
        if (device == name) return (c.*read)(parts) ? std::optional<InputControl>(c) : std::nullopt;
    return std::nullopt;
}

// Expects at most one piece from i on. For "stick/up" with i = 1 it sets Up and an Axis; for
// "stick" alone _part stays Whole and the control is a Vector2.
bool InputControl::ReadStickPart(const Parts& parts, size_t i) {
    if (parts.size() == i) {
        _valueType = ValueType::Vector2;
        return true;
    }
    if (parts.size() != i + 1) return false;
    static const std::pair<const char*, Part> Names[] = {{"up", Part::Up},     {"down", Part::Down}, {"left", Part::Left},
                                                         {"right", Part::Right}, {"x", Part::X},     {"y", Part::Y}};
    for (auto& [name, part] : Names)
        if (parts[i] == name) {
            _part = part;
            _valueType = ValueType::Axis;
            return true;
        }
    return false;
}

bool InputControl::ReadKeyboard(const Parts& parts) {
    if (parts.size() != 1) return false;
    auto key = KeyFromName(parts[0]);
    if (!key) return false;
    _device = Device::Keyboard;
    _index = static_cast<int>(*key);
    return true;
}

bool InputControl::ReadMouse(const Parts& parts) {
    if (parts.size() != 1) return false;
    _device = Device::Mouse;
    // ReadFloat casts these numbers to MouseButton, so they have to follow that enum.
    static const std::pair<const char*, int> Buttons[] = {{"leftbutton", 0}, {"rightbutton", 1}, {"middlebutton", 2}};
    for (auto& [name, index] : Buttons)
        if (parts[0] == name) {
            _index = index;
            return true;
        }
    // ReadVector2 picks the mouse reading by these numbers.
    static const std::pair<const char*, int> Vectors[] = {{"position", 1}, {"delta", 2}, {"scroll", 3}};
    for (auto& [name, what] : Vectors)
        if (parts[0] == name) {
            _what = what;
            _valueType = ValueType::Vector2;
            return true;
        }
    return false;
}

bool InputControl::ReadTouchscreen(const Parts& parts) {
    if (parts.size() != 2) return false;
    _device = Device::Touchscreen;
    const std::string& touch = parts[0];
    if (touch == "touch*") {
        _what = -1;
    } else if (touch == "primarytouch") {
        _what = -2;
    } else if (touch.rfind("touch", 0) == 0 && touch.size() > 5 && touch.size() <= 7 &&
               std::all_of(touch.begin() + 5, touch.end(), [](char ch) { return std::isdigit(ch); })) {
        // The size check allows one or two digits, so the index is 0 to 99 and stoi can't run out
        // of range.
        _index = std::stoi(touch.substr(5));
    } else {
        return false;
    }
    if (parts[1] == "press") return true;
    // "touch*" stands for any finger and so has no single position; only its press is accepted.
    if (parts[1] == "position" && _what != -1) {
        _valueType = ValueType::Vector2;
        return true;
    }
    return false;
}

bool InputControl::ReadGamepad(const Parts& parts) {
    _device = Device::Gamepad;
    if (parts[0] == "leftstick" || parts[0] == "rightstick") {
        _index = parts[0] == "leftstick" ? 0 : 1;
        // Marks a stick: ReadFloat and ReadVector2 then take _index as 0 left or 1 right. With
        // _what left at 0, _index is a GamepadButton.
        _what = 1;
        return ReadStickPart(parts, 1);
    }
    // The pad's directions are plain buttons, unlike a stick's, and "dpad" alone names no control.
    if (parts[0] == "dpad") {
        if (parts.size() != 2) return false;
        static const std::pair<const char*, GamepadButton> Dpad[] = {{"up", GamepadButton::DpadUp},
                                                                     {"down", GamepadButton::DpadDown},
                                                                     {"left", GamepadButton::DpadLeft},
                                                                     {"right", GamepadButton::DpadRight}};
        for (auto& [name, b] : Dpad)
            if (parts[1] == name) {
                _index = static_cast<int>(b);
                return true;
            }
        return false;
    }
    if (parts.size() != 1) return false;
    static const std::pair<const char*, GamepadButton> Buttons[] = {
        {"buttonsouth", GamepadButton::South},         {"buttoneast", GamepadButton::East},
        {"buttonwest", GamepadButton::West},           {"buttonnorth", GamepadButton::North},
        {"select", GamepadButton::Select},             {"start", GamepadButton::Start},
        {"leftshoulder", GamepadButton::LeftShoulder}, {"rightshoulder", GamepadButton::RightShoulder},
        {"leftstickpress", GamepadButton::LeftStickPress},
        {"rightstickpress", GamepadButton::RightStickPress}};
    for (auto& [name, b] : Buttons)
        if (parts[0] == name) {
            _index = static_cast<int>(b);
            return true;
        }
    return false;
}

bool InputControl::ReadAndroidJoystick(const Parts& parts) {
    if (parts[0] != "stick") return false;
    _device = Device::AndroidJoystick;
    _what = 1;
    return ReadStickPart(parts, 1);
}

namespace {
// part is the numeric value of Part, from Up = 1 to Y = 6, because that enum is private to
// InputControl; reordering it breaks this switch. Up is positive y, and the four directions never
// go below 0: (-0.6, 0.3) gives left 0.6, right 0, up 0.3, down 0 and x -0.6.
float StickPartValue(Vec2 v, int part) {
    switch (part) {
        case 1: return std::max(0.f, v.y);
        case 2: return std::max(0.f, -v.y);
        case 3: return std::max(0.f, -v.x);
        case 4: return std::max(0.f, v.x);
        case 5: return v.x;
        case 6: return v.y;
        default: return glm::length(v);
    }
}
}  // namespace

Vec2 InputControl::ReadVector2(const InputDevices& d) const {
    switch (_device) {
        case Device::Mouse:
            if (_what == 1) return d.mouse.position();
            if (_what == 2) return d.mouse.delta();
            if (_what == 3) return d.mouse.scroll();
            break;
        case Device::Touchscreen:
            if (_valueType == ValueType::Vector2) {
                const auto& touches = d.touchscreen.touches();
                if (_what == -2) {
                    const Touch* t = d.touchscreen.primaryTouch();
                    return t ? t->position : Vec2(0.f);
                }
                // A finger index past the current touches reads as zero, as does a missing primary
                // touch.
                return _index < static_cast<int>(touches.size()) ? touches[_index].position : Vec2(0.f);
            }
            break;
        case Device::Gamepad:
            if (_part == Part::Whole && _what == 1) return _index == 0 ? d.gamepad.leftStick() : d.gamepad.rightStick();
            break;
        case Device::AndroidJoystick:
            if (_part == Part::Whole) return d.androidJoystick.stick();
            break;
        default: break;
    }
    // Buttons and single stick parts end up here: right at 0.4 gives (0.4, 0).
    return Vec2(ReadFloat(d), 0.f);
}

float InputControl::ReadFloat(const InputDevices& d) const {
    switch (_device) {
        case Device::Keyboard: {
            const Key key = static_cast<Key>(_index);
            return d.keyboard.IsPressed(key) || d.keyboard.WasPressedThisFrame(key) ? 1.f : 0.f;
        }
        case Device::Mouse:
            if (_valueType == ValueType::Vector2) return glm::length(ReadVector2(d));
            return ButtonValue(d.mouse.button(static_cast<MouseButton>(_index)));
        case Device::Touchscreen: {
            if (_valueType == ValueType::Vector2) return glm::length(ReadVector2(d));
            const auto& touches = d.touchscreen.touches();
            // began counts as down even when pressed is already false.
            auto down = [](const Touch& t) { return t.pressed || t.began; };
            if (_what == -1) return std::any_of(touches.begin(), touches.end(), down) ? 1.f : 0.f;
            if (_what == -2) return d.touchscreen.primaryTouch() ? 1.f : 0.f;
            return _index < static_cast<int>(touches.size()) && down(touches[_index]) ? 1.f : 0.f;
        }
        case Device::Gamepad: {
            if (_what == 1) {
                const Vec2 v = _index == 0 ? d.gamepad.leftStick() : d.gamepad.rightStick();
                // Whole falls to the default case there and yields the stick's length.
                return StickPartValue(v, static_cast<int>(_part));
            }
            return ButtonValue(d.gamepad.button(static_cast<GamepadButton>(_index)));
        }
        case Device::AndroidJoystick: return StickPartValue(d.androidJoystick.stick(), static_cast<int>(_part));
    }
    // Each listed device returns above; this covers a value outside the enum.
    return 0.f;
}
