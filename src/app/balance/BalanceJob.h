#pragma once
// One bot run of the balance report: a policy and a seed, played on a fresh save in a process of
// its own, writing its measurements to `statsPath`.
#include <string>

struct BalanceJob {
    std::string policy;
    unsigned long long seed = 1;
    int lastLevel = 5;
    std::string statsPath;  // JSON lines written by sim --stats
    std::string logPath;    // the child's output
};
