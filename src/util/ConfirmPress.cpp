/*
 * Detects the confirm and back presses, and remembers which frame's confirm press has been taken.
 */
#include "util/ConfirmPress.h"

#include "platform/input/InputDevices.h"

namespace {
const InputDevices* g_devices = nullptr;
long g_takenFrame = -1;
}  // namespace

bool ConfirmPress::Take() {
    const InputDevices& in = InputDevices::Current();
    if (!in.keyboard.WasPressedThisFrame(Key::Space) && !in.gamepad.button(GamepadButton::South).wentDown) return false;
    // Frame numbers are compared only within one device set; the same number from another set
    // counts as a new press.
    if (g_devices == &in && g_takenFrame == in.frame()) return false;
    g_devices = &in;
    g_takenFrame = in.frame();
    return true;
}

bool ConfirmPress::BackWentDown() { return InputDevices::Current().gamepad.button(GamepadButton::East).wentDown; }
