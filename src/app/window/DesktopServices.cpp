/*
 * Puts the SDL back ends for haptics, the browser and sound in place on construction and takes
 * them out again on destruction.
 */
#include "app/window/DesktopServices.h"

#include <cstdio>
#include <memory>
#include <string>

#include "app/SdlHaptics.h"
#include "app/SdlUrlOpener.h"
#include "app/audio/SdlAudio.h"
#include "platform/content/ContentFiles.h"

DesktopServices::DesktopServices() {
    Haptics::Install(std::make_unique<SdlHaptics>());
    Browser::Install(std::make_unique<SdlUrlOpener>());
    // A failed open is not fatal: the reason goes to stderr and no audio back end is installed.
    std::string error;
    if (auto audio = SdlAudio::Open(ContentFiles::Root() + "/sounds", error))
        Audio::Install(std::move(audio));
    else
        std::fprintf(stderr, "ironhaul: no sound: %s\n", error.c_str());
}

DesktopServices::~DesktopServices() {
    Audio::Reset();
    Audio::Install(nullptr);
    Haptics::Install(nullptr);
    Browser::Install(nullptr);
}
