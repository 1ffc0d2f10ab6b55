#pragma once
// One pointer (a finger or the mouse) as the UI handlers see it. Screen pixels, bottom-left origin.
#include "platform/Handle.h"
#include "platform/Math.h"

class GameObject;

struct PointerEventData {
    int pointerId = 0;           // touch id; -1 for the left mouse button
    Vec2 position{0.f};          // where the pointer is now
    Vec2 pressPosition{0.f};     // where it went down
    Vec2 delta{0.f};             // movement since the previous frame
    GameObject* pointerEnter = nullptr;  // top-most element under the pointer now (may be null)
    GameObject* pointerPress = nullptr;  // object that received the press (may be null)
};
