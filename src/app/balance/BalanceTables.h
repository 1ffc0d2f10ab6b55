#pragma once
// Turns the balance jobs' JSON lines into the report's tables:
//   runs.csv      one row per level played (seed, policy, level, attempt, result, drive time, kills by
//                 weapon kind, money at start and end, damage taken, purchases)
//   timeline.csv  money, health and living zombies each second of every drive
#include <string>
#include <vector>

#include "app/balance/BalanceJob.h"

// Kinds of kills counted per level, as the columns kills_<kind> of runs.csv.
const std::vector<std::string>& KillKinds();

// False with `error` set when a table cannot be written. Lines that are not JSON are skipped.
bool WriteBalanceTables(const std::vector<BalanceJob>& jobs, const std::string& outDir, std::string& error);
