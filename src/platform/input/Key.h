#pragma once
// Keyboard keys by their layout names ("w", "space", "leftShift"), as control paths spell them.
#include <optional>
#include <string_view>

enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Backspace, LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// "w", "space", "digit1", "upArrow"...; the name is matched without regard to case.
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);
