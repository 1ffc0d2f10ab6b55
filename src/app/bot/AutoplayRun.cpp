/*
 * Runs the engine frame by frame with the bot at the controls until a stop condition is met. In
 * each frame the bot acts first, the engine ticks, and then the bot and the statistics look at the
 * result. LevelWatch gathers level ends and scene loads from the event stream during the tick, and
 * the loop reads them afterwards to count wins and losses and decide when to stop.
 */
#include "app/bot/AutoplayRun.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/bot/Autoplayer.h"
#include "app/bot/RunStats.h"
#include "app/replay/InputRecorder.h"
#include "app/scenario/DeviceScenarioInput.h"
#include "app/scenario/ScenarioRun.h"
#include "app/scenario/ScopedEventListener.h"
#include "platform/Engine.h"
#include "platform/EventStream.h"
#include "platform/Time.h"

namespace {
// What the run loop needs to know of the event stream: level ends and scene loads.
class LevelWatch {
public:
    // The listener captures this, so the object must stay where it was built.
    LevelWatch()
        : _listener([this](const nlohmann::json& e) {
            const std::string type = e.value("type", "");
            if (type == "level_end") _ends.push_back(e.value("result", "") == "win");
            if (type == "scene_load") {
                ++_loads;
                _level = e.value("index", -1);
                // Restarts the clock of the stuck check, so that each loaded scene gets the full
                // level limit.
                _levelStart = Time::time();
            }
        }) {
        // The first scene is loaded before the run begins.
        if (Engine* e = Engine::Current(); e && e->scene()) _level = e->scene()->buildIndex();
    }
    // Hands over the ends and empties the list, so each one is counted once.
    std::vector<bool> TakeEnds() { return std::exchange(_ends, {}); }
    long loads() const { return _loads; }
    int level() const { return _level; }
    double levelStart() const { return _levelStart; }

private:
    std::vector<bool> _ends;
    long _loads = 0;
    int _level = -1;
    double _levelStart = 0.0;
    ScopedEventListener _listener;  // last: removed before the fields it writes
};
}  // namespace

int RunAutoplay(Engine& engine, const AutoplayOptions& o) {
    DeviceScenarioInput input;
    Autoplayer bot(o.policy, input);
    RunStats stats(bot, o.statsPath);
    if (!o.statsPath.empty() && !stats.open()) {
        std::fprintf(stderr, "ironhaul: cannot write %s: %s\n", o.statsPath.c_str(), std::strerror(errno));
        return 1;
    }
    LevelWatch watch;
    ScopedEventListener narrator = o.narrate ? ScopedEventListener(NarrateEvent) : ScopedEventListener();
    const float dt = static_cast<float>(o.dt);
    int played = 0, lostInRow = 0, result = 0;
    long stopAtLoad = -1;  // stop once the scene after the last level has loaded
    for (;;) {
        bot.BeforeFrame();
        // Comes after the bot has set its input and before the engine uses it, so the recorder
        // sees the input of this very frame.
        if (o.recorder) o.recorder->BeforeTick(dt);
        engine.Tick(dt);
        if (o.recorder) o.recorder->AfterTick(engine);
        bot.AfterFrame();
        stats.AfterFrame();
        if (engine.sceneBuildFailed()) {
            std::fprintf(stderr, "ironhaul: scene %d could not be built (see the log above)\n", engine.scene()->buildIndex());
            return 2;
        }
        for (bool won : watch.TakeEnds()) {
            ++played;
            // A win clears the streak: with 3 attempts, loss, loss, win, loss goes on, while three
            // losses in a row end the run.
            lostInRow = won ? 0 : lostInRow + 1;
            // Stays 1 even if the level is won on a later attempt.
            if (!won) result = 1;
            if (o.onLevelEnd) o.onLevelEnd(played, won);
            const bool lastWon = won && o.lastLevel > 0 && watch.level() >= o.lastLevel;
            // Does not stop at once but waits for one more scene load: if 2 loads have been seen,
            // the loop ends when the third arrives.
            if (lastWon || (o.maxLevels > 0 && played >= o.maxLevels) || lostInRow >= o.attempts)
                stopAtLoad = watch.loads() + 1;
        }
        if (stopAtLoad >= 0 && watch.loads() >= stopAtLoad) break;
        // Still applies while waiting for that last load, which the stuck check below does not.
        if (o.limitSeconds > 0 && Time::time() >= o.limitSeconds) {
            std::fprintf(stderr, "ironhaul: autoplay: time limit of %.0f s of game time reached\n", o.limitSeconds);
            return 1;
        }
        if (stopAtLoad < 0 && Time::time() - watch.levelStart() > o.levelLimitSeconds) {
            std::fprintf(stderr, "ironhaul: autoplay: the bot is stuck: level %d not over after %.0f s (phase %s)\n",
                         watch.level(), o.levelLimitSeconds, bot.events().phase().c_str());
            return 1;
        }
    }
    // Closed before the summary is printed, so that a statistics error turns the run into a
    // failure whatever the bot achieved.
    if (const std::string error = stats.Close(); !error.empty()) {
        std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
        return 1;
    }
    std::printf("autoplay: %d level%s played with the %s policy, %s, at %.2f s of game time\n", played,
                played == 1 ? "" : "s", std::string(BotPolicyName(o.policy)).c_str(),
                result == 0 ? "all won" : "not all won", Time::time());
    return result;
}
