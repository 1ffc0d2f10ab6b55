#pragma once
// Analytics provider seam for an outside service; reports nothing until one is plugged in.
#include "analytics/IAnalytics.h"

class GameAnalyticsProvider : public IAnalytics {
public:
    void CustomEvent(const std::string&) override {}
    void LevelStart(int) override {}
    void LevelFinish(int, int) override {}
    void FailLevel(int, int) override {}
    void Restart(int, int) override {}
};
