#pragma once
// Runs balance jobs as child processes of this binary (ironhaul sim --autoplay ...), at most
// `jobs` at a time, and shows their progress.
#include <string>
#include <vector>

#include "app/balance/BalanceJob.h"

// False with `error` set when a child could not be started; a child that fails is reported in
// `failed` (its log path) and the others go on.
bool RunBalanceJobs(const std::vector<BalanceJob>& jobs, int parallel, std::vector<std::string>& failed, std::string& error);
