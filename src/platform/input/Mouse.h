#pragma once
// Mouse device: pointer position in screen pixels (bottom-left origin), three buttons, scroll.
#include <array>

#include "platform/Math.h"
#include "platform/input/ButtonState.h"

enum class MouseButton { Left, Right, Middle, Count };

class Mouse {
public:
    // Writer side: takes effect at the next frame start.
    void SetPosition(Vec2 screenPixels) { _pendingPosition = screenPixels; }
    void SetButton(MouseButton button, bool down) { _buttons[static_cast<size_t>(button)].Set(down); }
    void AddScroll(Vec2 delta) { _pendingScroll += delta; }

    Vec2 position() const { return _position; }
    Vec2 delta() const { return _delta; }  // movement since the previous frame
    Vec2 scroll() const { return _scroll; }
    const ButtonState& button(MouseButton b) const { return _buttons[static_cast<size_t>(b)]; }
    const ButtonState& leftButton() const { return button(MouseButton::Left); }
    const ButtonState& rightButton() const { return button(MouseButton::Right); }

    void Latch();

private:
    Vec2 _pendingPosition{0.f}, _position{0.f}, _delta{0.f};
    Vec2 _pendingScroll{0.f}, _scroll{0.f};
    std::array<ButtonState, static_cast<size_t>(MouseButton::Count)> _buttons{};
};
