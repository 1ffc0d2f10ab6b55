/*
 * Turns the writes gathered since the last frame into this frame's state.
 */
#include "platform/input/Mouse.h"

void Mouse::Latch() {
    // Needs the old position, so it comes before the overwrite.
    _delta = _pendingPosition - _position;
    _position = _pendingPosition;
    _scroll = _pendingScroll;
    _pendingScroll = Vec2(0.f);
    for (auto& b : _buttons) b.Latch();
}
