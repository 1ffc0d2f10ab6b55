/*
 * Each event becomes one string wrapped in red colour tags and goes straight to Log::Info, with no
 * state kept between calls.
 */
#include "analytics/LoggerAnalytics.h"

#include <fmt/format.h>

#include "platform/Log.h"

void LoggerAnalytics::CustomEvent(const std::string& id) { Log::Info("<color=red>Custom_" + id + "</color>"); }
void LoggerAnalytics::LevelStart(int index) { Log::Info(fmt::format("<color=red>LevelStart_{0}</color>", index)); }
void LoggerAnalytics::LevelFinish(int index, int totalSeconds) {
    Log::Info(fmt::format("<color=red>LevelFinish_{0}: {1} seconds</color>", index, totalSeconds));
}
void LoggerAnalytics::FailLevel(int level, int totalSeconds) {
    // FailLevel(3, 95) puts "FailLevel_3: 95 seconds" between the tags; the time is not split into
    // minutes.
    Log::Info(fmt::format("<color=red>FailLevel_{0}: {1} seconds</color>", level, totalSeconds));
}
void LoggerAnalytics::Restart(int level, int totalSeconds) {
    Log::Info(fmt::format("<color=red>Restart_{0}: {1} seconds</color>", level, totalSeconds));
}
