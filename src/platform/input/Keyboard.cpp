/*
 * Runs whole-keyboard operations over the keys; a release waits for the next Latch, and the
 * queries read latched state.
 */
#include "platform/input/Keyboard.h"

void Keyboard::ReleaseAll() {
    for (auto& k : _keys) k.Set(false);
}

bool Keyboard::AnyKeyPressed() const {
    for (const auto& k : _keys)
        if (k.held) return true;
    return false;
}

bool Keyboard::AnyKeyWentDown() const {
    for (const auto& k : _keys)
        if (k.wentDown) return true;
    return false;
}

void Keyboard::Latch() {
    for (auto& k : _keys) k.Latch();
}
