#include "app/SdlHaptics.h"

#include "app/SdlInput.h"

void SdlHaptics::LightImpact() {
    if (SDL_GameController* c = _input.controller()) SDL_GameControllerRumble(c, 0x2800, 0x4000, 40);
}
