/*
 * Checks the haptic setting at every call, keeping no copy.
 */
#include "ui/HapticHandler.h"

#include "platform/Haptics.h"
#include "ui/SettingsHandler.h"

void HapticHandler::SmallHaptic() {
    if (SettingsHandler::IsHaptic()) Haptics::LightImpact();
}
