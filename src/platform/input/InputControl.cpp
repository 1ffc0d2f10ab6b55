#include "platform/input/InputControl.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/input/InputDevices.h"

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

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

float ButtonValue(const ButtonState& b) { return b.held || b.wentDown ? 1.f : 0.f; }
}  // namespace

std::optional<InputControl> InputControl::Parse(std::string_view path) {
    if (path.size() < 3 || path[0] != '<') return std::nullopt;
    const size_t close = path.find('>');
    if (close == std::string_view::npos || close + 1 >= path.size() || path[close + 1] != '/') return std::nullopt;
    const std::string device = Lower(path.substr(1, close - 1));
    const std::vector<std::string> parts = SplitPath(path.substr(close + 2));
    if (parts.empty() || parts[0].empty()) return std::nullopt;

    InputControl c;
    c._path = std::string(path);
    auto stickPart = [&](size_t i) -> bool {
        if (parts.size() == i) {
            c._valueType = ValueType::Vector2;
            return true;
        }
        if (parts.size() != i + 1) return false;
        static const std::pair<const char*, Part> kParts[] = {{"up", Part::Up},     {"down", Part::Down},
                                                              {"left", Part::Left}, {"right", Part::Right},
                                                              {"x", Part::X},       {"y", Part::Y}};
        for (auto& [name, part] : kParts)
            if (parts[i] == name) {
                c._part = part;
                c._valueType = ValueType::Axis;
                return true;
            }
        return false;
    };

    if (device == "keyboard") {
        if (parts.size() != 1) return std::nullopt;
        auto key = KeyFromName(parts[0]);
        if (!key) return std::nullopt;
        c._device = Device::Keyboard;
        c._index = static_cast<int>(*key);
        return c;
    }
    if (device == "mouse") {
        if (parts.size() != 1) return std::nullopt;
        c._device = Device::Mouse;
        static const std::pair<const char*, int> kButtons[] = {
            {"leftbutton", 0}, {"rightbutton", 1}, {"middlebutton", 2}};
        for (auto& [name, index] : kButtons)
            if (parts[0] == name) {
                c._index = index;
                return c;
            }
        static const std::pair<const char*, int> kVectors[] = {{"position", 1}, {"delta", 2}, {"scroll", 3}};
        for (auto& [name, what] : kVectors)
            if (parts[0] == name) {
                c._what = what;
                c._valueType = ValueType::Vector2;
                return c;
            }
        return std::nullopt;
    }
    if (device == "touchscreen") {
        if (parts.size() != 2) return std::nullopt;
        c._device = Device::Touchscreen;
        if (parts[0] == "touch*") {
            c._what = -1;
        } else if (parts[0] == "primarytouch") {
            c._what = -2;
        } else if (parts[0].rfind("touch", 0) == 0 && parts[0].size() > 5 && parts[0].size() <= 7 &&
                   std::all_of(parts[0].begin() + 5, parts[0].end(), [](char ch) { return std::isdigit(ch); })) {
            c._index = std::stoi(parts[0].substr(5));
        } else {
            return std::nullopt;
        }
        if (parts[1] == "press") return c;
        if (parts[1] == "position" && c._what != -1) {
            c._valueType = ValueType::Vector2;
            return c;
        }
        return std::nullopt;
    }
    if (device == "gamepad") {
        c._device = Device::Gamepad;
        if (parts[0] == "leftstick" || parts[0] == "rightstick") {
            c._index = parts[0] == "leftstick" ? 0 : 1;
            c._what = 1;
            if (!stickPart(1)) return std::nullopt;
            return c;
        }
        if (parts[0] == "dpad") {
            if (parts.size() != 2) return std::nullopt;
            static const std::pair<const char*, GamepadButton> kDpad[] = {{"up", GamepadButton::DpadUp},
                                                                          {"down", GamepadButton::DpadDown},
                                                                          {"left", GamepadButton::DpadLeft},
                                                                          {"right", GamepadButton::DpadRight}};
            for (auto& [name, b] : kDpad)
                if (parts[1] == name) {
                    c._index = static_cast<int>(b);
                    return c;
                }
            return std::nullopt;
        }
        if (parts.size() != 1) return std::nullopt;
        static const std::pair<const char*, GamepadButton> kButtons[] = {
            {"buttonsouth", GamepadButton::South},         {"buttoneast", GamepadButton::East},
            {"buttonwest", GamepadButton::West},           {"buttonnorth", GamepadButton::North},
            {"select", GamepadButton::Select},             {"start", GamepadButton::Start},
            {"leftshoulder", GamepadButton::LeftShoulder}, {"rightshoulder", GamepadButton::RightShoulder},
            {"leftstickpress", GamepadButton::LeftStickPress},
            {"rightstickpress", GamepadButton::RightStickPress}};
        for (auto& [name, b] : kButtons)
            if (parts[0] == name) {
                c._index = static_cast<int>(b);
                return c;
            }
        return std::nullopt;
    }
    if (device == "androidjoystick") {
        if (parts[0] != "stick") return std::nullopt;
        c._device = Device::AndroidJoystick;
        c._what = 1;
        if (!stickPart(1)) return std::nullopt;
        return c;
    }
    return std::nullopt;
}

namespace {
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
            auto down = [](const Touch& t) { return t.pressed || t.began; };
            if (_what == -1) return std::any_of(touches.begin(), touches.end(), down) ? 1.f : 0.f;
            if (_what == -2) return d.touchscreen.primaryTouch() ? 1.f : 0.f;
            return _index < static_cast<int>(touches.size()) && down(touches[_index]) ? 1.f : 0.f;
        }
        case Device::Gamepad: {
            if (_what == 1) {
                const Vec2 v = _index == 0 ? d.gamepad.leftStick() : d.gamepad.rightStick();
                return StickPartValue(v, static_cast<int>(_part));
            }
            return ButtonValue(d.gamepad.button(static_cast<GamepadButton>(_index)));
        }
        case Device::AndroidJoystick: return StickPartValue(d.androidJoystick.stick(), static_cast<int>(_part));
    }
    return 0.f;
}
