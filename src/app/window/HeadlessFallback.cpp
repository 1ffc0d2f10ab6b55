/*
 * Decides what a windowed run does when there is no display: it either refuses with a message or
 * turns the options into a headless run played by the bot.
 */
#include "app/window/HeadlessFallback.h"

#include <cstdio>

#include "app/HeadlessRun.h"
#include "app/WindowedRun.h"

int PlayHeadlessInstead(const PlayOptions& o, bool offline) {
    // The headless options filled in below carry no scene, so a request for any scene but "0" is
    // refused rather than silently ignored.
    if (offline || o.scene != "0") {
        std::fprintf(stderr, "ironhaul: %s a display (DISPLAY is not set); run under xvfb-run, or use "
                             "'ironhaul sim' for a headless run\n",
                     offline ? "--screenshot and --bench-frames need" : "--scene needs");
        return 2;
    }
    HeadlessOptions h;
    h.common = o.common;
    h.autoplay = true;
    h.policy = o.policy;
    h.recordPath = o.record;
    h.narrate = true;
    // Without --save-dir the demo leaves the player's progress alone; with it, it plays that save.
    h.scratchSave = o.common.saveDir.empty();
    // The flag also selects the message, so the player is told whether the run will change a real
    // save.
    h.eventsPath = o.eventsPath;
    if (h.scratchSave)
        std::printf("ironhaul: no display available (DISPLAY is not set); playing level 1 headless on a scratch "
                    "save instead.\n");
    else
        std::printf("ironhaul: no display available (DISPLAY is not set); playing the saved level headless on the "
                    "save in %s instead (what it buys and wins is kept).\n",
                    o.common.saveDir.c_str());
    // The headless run's status becomes that of the whole command.
    return RunHeadless(h);
}
