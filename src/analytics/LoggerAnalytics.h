#pragma once
// Analytics provider that writes one info line per event (for debugging a level's events).
#include "analytics/IAnalytics.h"

class LoggerAnalytics : public IAnalytics {
public:
    void CustomEvent(const std::string& id) override;
    void LevelStart(int index) override;
    void LevelFinish(int index, int totalSeconds) override;
    void FailLevel(int level, int totalSeconds) override;
    void Restart(int level, int totalSeconds) override;
};
