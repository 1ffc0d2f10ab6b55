/*
 * Reads the current input devices, asking the mouse first and the touches only when the mouse has
 * nothing to report.
 */
#include "ui/PrimaryPointer.h"

#include "platform/input/InputDevices.h"

bool PrimaryPointer::WasReleasedThisFrame() {
    const InputDevices& in = InputDevices::Current();
    if (in.mouse.leftButton().wentUp) return true;
    const auto& touches = in.touchscreen.touches();
    // Only the front touch counts, so another finger lifting is no release.
    return !touches.empty() && touches.front().ended;
}

bool PrimaryPointer::WentDownThisFrame() {
    const InputDevices& in = InputDevices::Current();
    if (in.mouse.leftButton().wentDown) return true;
    for (const auto& touch : in.touchscreen.touches())
        if (touch.began) return true;
    return false;
}
