#pragma once
// Runs the game with no window: fixed delta time, seeded random source, optional event stream.
#include <cstdint>
#include <string>

#include "app/Command.h"

struct HeadlessOptions {
    CommonOptions common;
    int frames = 600;
    double seconds = 0.0;  // when > 0, overrides frames
    double dt = 1.0 / 60.0;
    std::string eventsPath;
    int scene = 0;
    std::string scriptPath;  // --script: play a scenario through the input devices
    std::string until;       // --until: run until this event ("level_end", "scene_load:2")
    bool listObjects = false;
    bool narrate = false;     // print what happens, one readable line per event
    bool scratchSave = false; // play on an in-memory save (the demo): the player's progress is untouched
    bool limitGiven = false;  // --frames or --seconds given: caps a scenario run too
};

int RunHeadless(const HeadlessOptions& options);
