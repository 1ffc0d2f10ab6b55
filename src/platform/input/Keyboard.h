#pragma once
// Keyboard device: one latched button per key.
#include <array>

#include "platform/input/ButtonState.h"
#include "platform/input/Key.h"

class Keyboard {
public:
    // Writer side (host, bot): takes effect at the next frame start.
    void SetKey(Key key, bool down) { _keys[Index(key)].Set(down); }
    void ReleaseAll();

    bool IsPressed(Key key) const { return _keys[Index(key)].held; }
    bool WasPressedThisFrame(Key key) const { return _keys[Index(key)].wentDown; }
    bool WasReleasedThisFrame(Key key) const { return _keys[Index(key)].wentUp; }
    bool AnyKeyPressed() const;
    bool AnyKeyWentDown() const;  // some key went down this frame

    void Latch();

private:
    static size_t Index(Key key) { return static_cast<size_t>(key); }
    std::array<ButtonState, static_cast<size_t>(Key::Count)> _keys{};
};
