#pragma once
// A headless run played by the bot (ironhaul sim --autoplay, soak, the headless play demo).
#include <functional>
#include <string>

#include "app/bot/BotPolicy.h"

class Engine;
class InputRecorder;

struct AutoplayOptions {
    BotPolicy policy = BotPolicy::Greedy;
    int lastLevel = 0;      // > 0: stop once this level is won (and the next one has loaded)
    int maxLevels = 1;      // stop after this many level ends, won or lost (0: no limit)
    int attempts = 3;       // a level lost this many times in a row ends the run
    double dt = 1.0 / 60.0;
    double limitSeconds = 0.0;         // > 0: game time for the whole run
    double levelLimitSeconds = 900.0;  // a level that takes longer means the bot is stuck
    std::string statsPath;  // JSON lines for the balance report
    InputRecorder* recorder = nullptr;
    bool narrate = false;
    // After every level end: the number of level ends so far and the result.
    std::function<void(int levelsPlayed, bool won)> onLevelEnd;
};

// Ticks `engine` (its first scene loaded) while the bot plays. 0 when every level played was won,
// 1 when one was lost or the bot got stuck, 2 when a scene could not be built.
int RunAutoplay(Engine& engine, const AutoplayOptions& options);
