/*
 * Passes the address to SDL and logs a warning on failure, which the caller isn't told about.
 */
#include "app/SdlUrlOpener.h"

#include <SDL.h>

#include "platform/Log.h"

void SdlUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("OpenURL: the browser could not be started: " + std::string(SDL_GetError()));
}
