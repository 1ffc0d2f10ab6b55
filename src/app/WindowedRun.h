#pragma once
// `ironhaul play`: the game in a window, or a screenshot / benchmark run of a scene.
#include <string>

#include "app/Command.h"
#include "platform/Screen.h"

struct PlayOptions {
    CommonOptions common;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    std::string scene = "0";  // build index, or the name of a test scene ("render-test")
    std::string screenshot;   // write the last of `frames` frames here and exit
    int frames = 30;
    int benchFrames = 0;      // time this many frames (after a warm-up) and print the medians
    std::string script;       // play this scenario through the input devices (with --screenshot: shoot when it ends)
    bool touch = false;       // play the scenario as SDL finger events, as a touch screen would
    bool overlay = false;     // start with the F1 debug overlay shown
    ScreenInsets safeArea;    // pixels a notch or rounded corners take from each edge
    bool listObjects = false; // print every object (UI ones with their screen rectangle) at the end
    std::string eventsPath;   // the event stream, as `sim --events` writes it
    bool autoplay = false;    // the bot plays (a demo)
    std::string policy = "greedy";
    std::string record;       // write the seed, content hash and every frame's input here
    std::string replay;       // show this recording in the window (its own seed, scene, save and size)
    bool framesGiven = false; // --frames was given (with --replay: stop after that many frames)
};

int RunWindowed(const PlayOptions& options);
