#pragma once
// Subcommands of the game binary. Each one registers its options on the CLI and returns
// the function that runs it once the command line has parsed.
#include <CLI/CLI.hpp>
#include <functional>
#include <string>

using CommandRun = std::function<int()>;

// Options every subcommand understands.
struct CommonOptions {
    std::string saveDir;  // empty: the per-user pref path
    uint64_t seed = 1;
};
void AddCommonOptions(CLI::App& sub, CommonOptions& options);
// --save-dir alone (balance, which has a seed option of its own).
void AddSaveDirOption(CLI::App& sub, std::string& saveDir);

CommandRun AddSimCommand(CLI::App& app);
CommandRun AddPlayCommand(CLI::App& app);
CommandRun AddCheckContentCommand(CLI::App& app);
CommandRun AddPrefsCommand(CLI::App& app);
CommandRun AddBenchCommand(CLI::App& app);
CommandRun AddSoakCommand(CLI::App& app);
CommandRun AddBalanceCommand(CLI::App& app);
