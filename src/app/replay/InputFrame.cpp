/*
 * Turns one frame of latched input into a compact record, converts it to and from JSON, and
 * replays it through the devices' setters. Capture keeps only buttons with a nonzero bit set, and
 * Apply treats the missing ones as idle. Apply compares each button with what the devices hold at
 * that moment, so frames have to be applied in the order they were recorded. ToJson may leave a
 * field out, and FromJson then keeps the default of a fresh InputFrame.
 */
#include "app/replay/InputFrame.h"

#include <functional>

namespace {
// A button pressed this frame and still held gives 1 | 2 = 3; one pressed and released within the
// frame gives 2 | 4 = 6.
int Bits(const ButtonState& b) { return (b.held ? 1 : 0) | (b.wentDown ? 2 : 0) | (b.wentUp ? 4 : 0); }

// The writes that turn a button held (or not) last frame into the recorded edges and state.
void ReplayButton(bool wasHeld, int bits, const std::function<void(bool)>& set) {
    const bool held = bits & 1, down = bits & 2, up = bits & 4;
    // The first edge of a held button must be a release. Bits 7 give false then true, so the
    // button shows both edges and ends held; bits 1 write nothing.
    if (wasHeld) {
        if (up) set(false);
        if (down) set(true);
        // Covers a button that went up, down and up again: bits 6 give false, true, false. It also
        // releases a button that the recorded frame does not list.
        if (!held) set(false);
    } else {
        // A button that was up has to go down first. Bits 6 give true, false, a tap within one
        // frame; bits 7 give true, false, true and end held.
        if (down) set(true);
        if (up) set(false);
        if (held) set(true);
    }
}

// Reads the enum values from 0 to count - 1 and keeps the nonzero results in index order.
template <class Button, class Read>
std::vector<std::pair<int, int>> CaptureButtons(int count, Read read) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < count; ++i)
        if (int bits = Bits(read(static_cast<Button>(i)))) out.emplace_back(i, bits);
    return out;
}

// Buttons not listed were idle in the recorded frame.
void ApplyButtons(int count, const std::vector<std::pair<int, int>>& recorded, const std::function<bool(int)>& wasHeld,
                  const std::function<void(int, bool)>& set) {
    // All buttons start as idle, so one that is held now but not listed reaches ReplayButton with
    // bits 0 and is released.
    std::vector<int> bits(static_cast<size_t>(count), 0);
    // The pairs can come from a replay file, so an index outside 0 to count - 1 is dropped before
    // it is used on the vector. If an index repeats, the last pair wins.
    for (auto [i, b] : recorded)
        if (i >= 0 && i < count) bits[static_cast<size_t>(i)] = b;
    for (int i = 0; i < count; ++i) ReplayButton(wasHeld(i), bits[static_cast<size_t>(i)], [&](bool d) { set(i, d); });
}

nlohmann::json Vec(Vec2 v) { return nlohmann::json::array({v.x, v.y}); }
// at() throws when an element is missing, which is how a short array in a replay line gets
// reported.
Vec2 Vec(const nlohmann::json& j) { return {j.at(0).get<float>(), j.at(1).get<float>()}; }

// Gives an array of two-element arrays: button 4 just pressed and button 9 held become
// [[4,3],[9,1]].
nlohmann::json Pairs(const std::vector<std::pair<int, int>>& pairs) {
    nlohmann::json out = nlohmann::json::array();
    for (auto [i, b] : pairs) out.push_back({i, b});
    return out;
}
std::vector<std::pair<int, int>> Pairs(const nlohmann::json& j) {
    std::vector<std::pair<int, int>> out;
    for (const auto& p : j) out.emplace_back(p.at(0).get<int>(), p.at(1).get<int>());
    return out;
}
}  // namespace

InputFrame InputFrame::Capture(const InputDevices& d, Vec2 joystickAtStart, float dt) {
    InputFrame f;
    f.dt = dt;
    // The stick comes from the caller because this runs after the tick, when the device may
    // already hold another value.
    f.joystick = joystickAtStart;
    // The keyboard answers held, down and up through separate queries, so they are gathered into a
    // ButtonState that Bits can pack.
    f.keys = CaptureButtons<Key>(static_cast<int>(Key::Count), [&](Key k) {
        ButtonState s;
        s.held = d.keyboard.IsPressed(k);
        s.wentDown = d.keyboard.WasPressedThisFrame(k);
        s.wentUp = d.keyboard.WasReleasedThisFrame(k);
        return s;
    });
    f.mouseButtons = CaptureButtons<MouseButton>(static_cast<int>(MouseButton::Count),
                                                 [&](MouseButton b) { return d.mouse.button(b); });
    f.padButtons = CaptureButtons<GamepadButton>(static_cast<int>(GamepadButton::Count),
                                                 [&](GamepadButton b) { return d.gamepad.button(b); });
    f.mouse = d.mouse.position();
    f.scroll = d.mouse.scroll();
    f.padConnected = d.gamepad.connected();
    f.padLeft = d.gamepad.leftStick();
    f.padRight = d.gamepad.rightStick();
    f.touches = d.touchscreen.touches();
    return f;
}

void InputFrame::Apply(InputDevices& d) const {
    ApplyButtons(static_cast<int>(Key::Count), keys, [&](int i) { return d.keyboard.IsPressed(static_cast<Key>(i)); },
                 [&](int i, bool down) { d.keyboard.SetKey(static_cast<Key>(i), down); });
    ApplyButtons(static_cast<int>(MouseButton::Count), mouseButtons,
                 [&](int i) { return d.mouse.button(static_cast<MouseButton>(i)).held; },
                 [&](int i, bool down) { d.mouse.SetButton(static_cast<MouseButton>(i), down); });
    ApplyButtons(static_cast<int>(GamepadButton::Count), padButtons,
                 [&](int i) { return d.gamepad.button(static_cast<GamepadButton>(i)).held; },
                 [&](int i, bool down) { d.gamepad.SetButton(static_cast<GamepadButton>(i), down); });
    d.mouse.SetPosition(mouse);
    if (scroll != Vec2(0.f)) d.mouse.AddScroll(scroll);
    d.gamepad.SetConnected(padConnected);
    d.gamepad.SetLeftStick(padLeft);
    d.gamepad.SetRightStick(padRight);
    for (const Touch& t : touches) {
        // The finger goes down at its start position; if it already moved in its first frame, a
        // TouchMove brings it to the recorded position.
        if (t.began) {
            d.touchscreen.TouchDown(t.id, t.startPosition);
            if (t.position != t.startPosition) d.touchscreen.TouchMove(t.id, t.position);
        } else if (t.pressed) {
            d.touchscreen.TouchMove(t.id, t.position);
        }
        // Tested apart from the branches above, so a touch that began and ended in the same frame
        // gets both its TouchDown and its TouchUp.
        if (t.ended) d.touchscreen.TouchUp(t.id, t.position);
    }
    // Sends a value only when the stick differs from what the device holds.
    if (d.androidJoystick.stick() != joystick) d.SendValue("<AndroidJoystick>/stick", joystick);
}

nlohmann::json InputFrame::ToJson() const {
    nlohmann::json j = {{"dt", dt}};
    if (joystick != Vec2(0.f)) j["stick"] = Vec(joystick);
    if (!keys.empty()) j["keys"] = Pairs(keys);
    if (!mouseButtons.empty()) j["mouseButtons"] = Pairs(mouseButtons);
    if (!padButtons.empty()) j["padButtons"] = Pairs(padButtons);
    if (mouse != Vec2(0.f)) j["mouse"] = Vec(mouse);
    if (scroll != Vec2(0.f)) j["scroll"] = Vec(scroll);
    // The presence of this key is the connected flag itself, so it is written even when both
    // sticks are at rest.
    if (padConnected) j["pad"] = {Vec(padLeft), Vec(padRight)};
    if (!touches.empty()) {
        nlohmann::json list = nlohmann::json::array();
        // Six numbers per touch: the id, the position, the start position and a bit set. A touch
        // pressed and begun this frame has flags 1 | 2 = 3. FromJson reads them by position, so
        // both sides must keep the same order.
        for (const Touch& t : touches)
            list.push_back({t.id, t.position.x, t.position.y, t.startPosition.x, t.startPosition.y,
                            (t.pressed ? 1 : 0) | (t.began ? 2 : 0) | (t.ended ? 4 : 0)});
        j["touches"] = list;
    }
    return j;
}

InputFrame InputFrame::FromJson(const nlohmann::json& j) {
    InputFrame f;
    // The only required field; the others may be absent.
    f.dt = j.at("dt").get<float>();
    if (j.contains("stick")) f.joystick = Vec(j["stick"]);
    if (j.contains("keys")) f.keys = Pairs(j["keys"]);
    if (j.contains("mouseButtons")) f.mouseButtons = Pairs(j["mouseButtons"]);
    if (j.contains("padButtons")) f.padButtons = Pairs(j["padButtons"]);
    if (j.contains("mouse")) f.mouse = Vec(j["mouse"]);
    if (j.contains("scroll")) f.scroll = Vec(j["scroll"]);
    if (j.contains("pad")) {
        f.padConnected = true;
        f.padLeft = Vec(j["pad"].at(0));
        f.padRight = Vec(j["pad"].at(1));
    }
    if (j.contains("touches")) {
        for (const auto& t : j["touches"]) {
            Touch touch;
            touch.id = t.at(0).get<int>();
            touch.position = {t.at(1).get<float>(), t.at(2).get<float>()};
            touch.startPosition = {t.at(3).get<float>(), t.at(4).get<float>()};
            const int flags = t.at(5).get<int>();
            touch.pressed = flags & 1;
            touch.began = flags & 2;
            touch.ended = flags & 4;
            f.touches.push_back(touch);
        }
    }
    return f;
}
