#pragma once
// Starting other programs with an argument list (no shell, so no quoting of paths).
#include <sys/types.h>

#include <string>
#include <vector>

// Starts argv[0] (a path) with its output and errors sent to `logPath` (kept when empty);
// -1 with `error` set when it cannot start.
pid_t SpawnProcess(const std::vector<std::string>& argv, const std::string& logPath, std::string& error);
// Starts and waits: the exit status, or -1 when it could not start or did not exit normally.
int RunProcess(const std::vector<std::string>& argv, std::string& error);
// The path of this program.
std::string SelfPath();
