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
    bool autoplay = false;    // --autoplay: the bot plays
    std::string policy = "greedy";
    std::string levels;       // --levels A-B: the bot starts at level A and stops once B is won
    std::string statsPath;    // --stats: the bot run's measurements (balance report)
    std::string recordPath;   // --record: write the seed, content hash and every frame's input
    std::string replayPath;   // --replay: play a recording back and print its state hash
    std::string audioPath;    // --audio-out: render what would be heard to this WAV file
};

int RunHeadless(const HeadlessOptions& options);
