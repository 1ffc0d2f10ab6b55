#pragma once
// Plays a recording (--record) back: headless (`sim --replay`) or in the window (`play --replay`).
#include <optional>
#include <string>

#include "app/replay/Recording.h"
#include "app/replay/StateHash.h"

class Engine;
class InputDevices;

// A recording fed back into the input devices frame by frame, and the check of where it ends.
//   ReplaySession s; if (!s.Open(path, error)) return 2;
//   s.InstallRun(); ... start s.header().scene ...
//   while (auto dt = s.Next(devices)) { engine.Tick(*dt); s.AfterTick(engine); }
//   return s.Finish(engine);
class ReplaySession {
public:
    // Loads the whole recording and checks that it was made with these content files; false
    // with `error` naming the file (exit status 2).
    bool Open(const std::string& path, std::string& error);
    // The recording's seed, an in-memory copy of the save it started from (the player's progress
    // is untouched) and its screen size.
    void InstallRun() const;
    const ReplayHeader& header() const { return _recording.header; }
    size_t frameCount() const { return _recording.frames.size(); }
    size_t framesPlayed() const { return _next; }

    // Writes the next frame's input into the devices; its dt, or nullopt once every frame is played.
    std::optional<float> Next(InputDevices& devices);
    void AfterTick(const Engine& engine) { _hash.AfterTick(engine); }
    // Prints and emits the state hash. 0 when it equals the recording's (or the replay was stopped
    // before its end, which cannot be compared), 1 when it diverged (naming the builds when they differ).
    int Finish(const Engine& engine);

private:
    std::string _path;
    Recording _recording;
    size_t _next = 0;
    RunStateHash _hash;
};

// sim --replay: the whole recording headless; 0 same hash, 1 diverged, 2 broken or other content.
int RunReplay(const std::string& path);
