#pragma once
// An analytics provider: receives the level events the game reports.
#include <string>

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void CustomEvent(const std::string& id) = 0;
    // `index` is the player-facing level number.
    virtual void LevelStart(int index) = 0;
    virtual void LevelFinish(int index, int totalSeconds) = 0;
    virtual void FailLevel(int level, int totalSeconds) = 0;
    virtual void Restart(int level, int totalSeconds) = 0;
};
