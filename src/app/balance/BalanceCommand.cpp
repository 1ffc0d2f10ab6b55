// ironhaul balance: runs the bot over many seeds and policies in parallel and writes the report
// (tables, plots and report.md; see docs/balance.md).
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/Command.h"
#include "app/OptionChecks.h"
#include "app/balance/BalanceRunner.h"
#include "app/balance/ChildProcess.h"
#include "app/balance/BalanceTables.h"
#include "app/bot/BotPolicy.h"
#include "app/bot/LevelRange.h"

namespace {
constexpr const char* PlotInterpreter = "/usr/bin/python3";

// The plotting script of tools/, found beside the program as the content folder is: in its folder, or
// one up (a build folder inside the source tree).
std::string PlotScript() {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(SelfPath()).parent_path();
    // With an error code, a candidate that cannot be examined counts as absent instead of
    // throwing.
    std::error_code ec;
    for (const fs::path& candidate : {dir / "tools" / "balance_plots.py", dir.parent_path() / "tools" / "balance_plots.py"})
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    // Neither place has the script: a path is returned all the same, so that the message about the
    // failed plots can name it.
    return (dir.parent_path() / "tools" / "balance_plots.py").string();
}

// With these defaults a report takes 30 runs: three policies with ten seeds each.
struct BalanceOptions {
    int runs = 10;
    std::string levels = "1-5";
    std::vector<std::string> policies = {"greedy", "saver", "none"};
    int jobs = 0;  // 0: one per core
    std::string out = "balance";
    unsigned long long seed = 1;
    std::string saveDir;
};

// Gives every policy the same seeds, so that their results can be compared run by run. With seed 1
// and 10 runs, each policy plays seeds 1 to 10.
std::vector<BalanceJob> MakeJobs(const BalanceOptions& o, const LevelRange& range, const std::string& rawDir) {
    std::vector<BalanceJob> jobs;
    for (const std::string& policy : o.policies) {
        for (int i = 0; i < o.runs; ++i) {
            BalanceJob job;
            job.policy = policy;
            job.seed = o.seed + static_cast<unsigned long long>(i);
            job.lastLevel = range.last;
            // Policy and seed together name the files, as in balance/raw/greedy-3.jsonl and
            // greedy-3.log, which keeps parallel runs from writing into each other's output.
            const std::string name = rawDir + "/" + policy + "-" + std::to_string(job.seed);
            job.statsPath = name + ".jsonl";
            job.logPath = name + ".log";
            jobs.push_back(job);
        }
    }
    return jobs;
}

int RunBalance(const BalanceOptions& o) {
    namespace fs = std::filesystem;
    std::string error;
    // The result is dereferenced below without a test, so the text must have passed
    // CheckLevelRange on the option before this runs.
    const std::optional<LevelRange> range = ParseLevelRange(o.levels, error);
    const std::string rawDir = o.out + "/raw";
    std::error_code ec;
    // Creates the report folder too, as the parent of raw; the tables are later opened there.
    fs::create_directories(rawDir, ec);
    if (ec) {
        std::fprintf(stderr, "ironhaul balance: cannot create %s: %s\n", rawDir.c_str(), ec.message().c_str());
        return 1;
    }
    const std::vector<BalanceJob> jobs = MakeJobs(o, *range, rawDir);
    // hardware_concurrency may return 0 when the core count is unknown; the lower bound of 1 keeps
    // the runner able to start a job.
    const int parallel = o.jobs > 0 ? o.jobs : std::max(1u, std::thread::hardware_concurrency());
    std::fprintf(stderr, "balance: %zu runs of levels 1-%d (%s), %d at a time\n", jobs.size(), range->last,
                 o.levels.c_str(), parallel);
    std::vector<std::string> failed;
    // The order matters: the tables are read from the files the jobs write, so they are made only
    // once RunBalanceJobs has seen all jobs end. Runs listed in failed do not stop the report, and
    // the rows they wrote before breaking still go into the tables.
    if (!RunBalanceJobs(jobs, parallel, failed, error) || !WriteBalanceTables(jobs, o.out, error)) {
        std::fprintf(stderr, "ironhaul balance: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& log : failed) std::fprintf(stderr, "ironhaul balance: a run failed, see %s\n", log.c_str());
    // Debian's interpreter, which sees the python3-matplotlib package.
    const std::vector<std::string> plots = {PlotInterpreter, PlotScript(),
                                            o.out, "--levels", o.levels};
    // The tables are already written at this point, so a failure here costs only the plots and the
    // message says where the tables are.
    if (RunProcess(plots, error) != 0) {
        std::fprintf(stderr, "ironhaul balance: the plots could not be drawn by %s %s%s; the tables are in %s\n",
                     plots[0].c_str(), plots[1].c_str(), error.empty() ? "" : (" (" + error + ")").c_str(), o.out.c_str());
        return 1;
    }
    std::printf("balance: %s/runs.csv, %s/timeline.csv, the plots and %s/report.md\n", o.out.c_str(), o.out.c_str(),
                o.out.c_str());
    // A broken run makes the command fail even though the report was written.
    return failed.empty() ? 0 : 1;
}
}  // namespace

CommandRun AddBalanceCommand(CLI::App& app) {
    auto* sub = app.add_subcommand("balance", "Run the bot over many seeds and policies and write a balance report");
    // Parsing fills these fields after this function has returned, through references held by the
    // options. The returned function shares ownership, so it must be kept until parsing is over.
    auto o = std::make_shared<BalanceOptions>();
    sub->add_option("--runs", o->runs, "Runs (seeds) per policy")->check(OptionChecks::IntegerIn(1, 100000));
    sub->add_option("--levels", o->levels, "Levels to report, FIRST-LAST (each run plays from level 1)")
        ->check(CheckLevelRange);
    // A list given here replaces the default three: greedy,none runs two policies.
    sub->add_option("--policy", o->policies, "Policies, comma-separated: " + BotPolicyNames())
        ->delimiter(',')
        ->check(CheckBotPolicy);
    sub->add_option("--jobs", o->jobs, "Runs at a time (default: one per core)")->check(OptionChecks::IntegerIn(1, 100000));
    sub->add_option("--out", o->out, "Folder of the report (default ./balance)")->check(OptionChecks::NonEmpty());
    sub->add_option("--seed", o->seed, "Seed of the first run; run i uses seed + i")->check(OptionChecks::Seed());
    // The runs play on fresh in-memory saves: the save folder is taken like every subcommand's and left
    // untouched.
    AddSaveDirOption(*sub, o->saveDir);
    return [o] { return RunBalance(*o); };
}
