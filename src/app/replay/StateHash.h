#pragma once
// A fingerprint of the game state: the scene, the phase, the money, and the path, position and
// health of every live object. Two runs that end alike give the same text.
#include <string>

#include "app/replay/Fnv1a.h"
#include "app/scenario/ScopedEventListener.h"

class Engine;

// 16 hex digits.
std::string StateHash(const Engine& engine);

// The state hash of a whole run: the state at every level end (the next scene starts afresh and
// would hide what happened) and at the end of the run. Recording and replay fold it alike.
class RunStateHash {
public:
    RunStateHash();
    // Call after every tick.
    void AfterTick(const Engine& engine);
    std::string Final(const Engine& engine);

private:
    Fnv1a _chain;
    bool _levelEnded = false;
    ScopedEventListener _listener;
};
