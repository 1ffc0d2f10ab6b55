/*
 * Divides pointer pixels by screen size, unclamped: x = 540 on 1080 gives 0.5.
 */
#include "ui/InputNormalized.h"

#include "platform/Screen.h"
#include "platform/input/InputDevices.h"

Vec2 InputNormalized::GetMousePos() {
    const Vec2 p = InputDevices::Current().pointerPosition();
    return Vec2(p.x / static_cast<float>(Screen::width()), p.y / static_cast<float>(Screen::height()));
}
