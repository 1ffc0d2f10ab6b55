/*
 * Moves the written gamepad state into the readable one, limiting each stick axis to -1..1 on the
 * way.
 */
#include "platform/input/Gamepad.h"

#include <algorithm>

namespace {
Vec2 ClampAxes(Vec2 v) { return Vec2(std::clamp(v.x, -1.f, 1.f), std::clamp(v.y, -1.f, 1.f)); }
}  // namespace

void Gamepad::Latch() {
    _connected = _pendingConnected;
    _left = ClampAxes(_pendingLeft);
    _right = ClampAxes(_pendingRight);
    for (auto& b : _buttons) b.Latch();
}
