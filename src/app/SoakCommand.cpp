// ironhaul soak --levels N: the bot plays N levels in a row on one save and prints the resident
// memory every ten levels, so a leak across scene loads shows as growth.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>

#include "app/Command.h"
#include "app/ContentPreflight.h"
#include "app/GameBuildList.h"
#include "app/OptionChecks.h"
#include "app/RunSave.h"
#include "app/bot/AutoplayRun.h"
#include "platform/Engine.h"
#include "platform/Random.h"

namespace {
constexpr int ReportEvery = 10;

// Resident set size of this process in MiB (0 where /proc is not available).
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct SoakOptions {
    CommonOptions common;
    int levels = 100;
    std::string policy = "greedy";
};

int RunSoak(const SoakOptions& o) {
    if (!ContentPreflight::Passes()) return ContentPreflight::RefusedStatus;
    Random::InitState(o.common.seed);
    const RunSave save(o.common, o.common.saveDir.empty());
    Engine engine;
    if (!SetGameBuildList(engine)) return ContentPreflight::RefusedStatus;
    if (!engine.LoadSceneNow(0)) return 1;
    AutoplayOptions a;
    a.policy = BotPolicyFromName(o.policy).value_or(BotPolicy::Greedy);
    a.maxLevels = o.levels;
    a.attempts = INT_MAX;  // a lost level is played again, as a player would
    int played = 0, won = 0;
    // Memory after the first ten levels (after the first, in a shorter soak): caches are warm by then.
    const int baselineLevel = o.levels >= ReportEvery ? ReportEvery : 1;
    double baseline = 0.0;
    a.onLevelEnd = [&](int levels, bool levelWon) {
        played = levels;
        won += levelWon ? 1 : 0;
        if (levels == baselineLevel) baseline = ResidentMiB();
        if (levels % ReportEvery != 0) return;
        std::printf("soak: level %4d  RSS %7.1f MiB  (%d won)\n", levels, ResidentMiB(), won);
        std::fflush(stdout);
    };
    const int result = RunAutoplay(engine, a);
    if (played < o.levels) return result == 0 ? 1 : result;
    const double end = ResidentMiB();
    std::printf("soak: %d levels (%d won); RSS after level %d %.1f MiB, at the end %.1f MiB (%+.1f%%)\n", played, won,
                baselineLevel, baseline, end, baseline > 0 ? (end / baseline - 1.0) * 100.0 : 0.0);
    return save.Kept() ? 0 : 1;
}
}  // namespace

CommandRun AddSoakCommand(CLI::App& app) {
    auto* sub = app.add_subcommand("soak", "Let the bot play many levels in a row and print the memory every ten");
    auto o = std::make_shared<SoakOptions>();
    AddCommonOptions(*sub, o->common);
    sub->add_option("--levels", o->levels, "Levels to play (won or lost)")->check(OptionChecks::IntegerIn(1, 1000000));
    sub->add_option("--policy", o->policy, "How the bot spends money: " + BotPolicyNames())
        ->check(CheckBotPolicy);
    return [o] { return RunSoak(*o); };
}
