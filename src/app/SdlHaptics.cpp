/*
 * Plays a short rumble on a haptic device claimed at construction, or on an already open game
 * controller if none was found. The subsystem flag and device pointer record what the destructor
 * has to release.
 */
#include "app/SdlHaptics.h"

#include <SDL.h>

namespace {
constexpr float LightStrength = 0.35f;  // of full rumble
constexpr Uint32 LightMilliseconds = 25;
}  // namespace

SdlHaptics::SdlHaptics() {
    _subsystem = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!_subsystem) return;
    for (int i = 0; i < SDL_NumHaptics() && !_haptic; ++i) {
        // Each candidate must both support rumble and initialise it; one that fails is closed
        // before the next is tried.
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (!h) continue;
        if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
            _haptic = h;
        else
            SDL_HapticClose(h);
    }
}

SdlHaptics::~SdlHaptics() {
    // The device is closed before the subsystem it belongs to shuts down.
    if (_haptic) SDL_HapticClose(_haptic);
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::LightImpact() {
    if (_haptic) {
        SDL_HapticRumblePlay(_haptic, LightStrength, LightMilliseconds);
        return;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // Only controllers the input layer has opened; nothing is opened here.
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) {
            // Scales the fraction to SDL's 16-bit range: 0.35 * 65535 is 22937 after truncation.
            const Uint16 strength = static_cast<Uint16>(LightStrength * 0xFFFF);
            SDL_GameControllerRumble(pad, strength, strength, LightMilliseconds);
            return;
        }
    }
}
