#pragma once
// --content DIR: the content folder of a run (play, sim, balance, check-content, soak), chosen once
// before the subcommand runs. Without it the content/ folder beside the program is used.
#include <CLI/CLI.hpp>
#include <string>

namespace ContentRootOption {
void Add(CLI::App& sub, std::string& folder);
// Makes `folder` (or, when empty, the folder beside the program) the content root. False after
// printing why to stderr: no such folder, or none beside the program.
bool Choose(const std::string& folder);
}  // namespace ContentRootOption
