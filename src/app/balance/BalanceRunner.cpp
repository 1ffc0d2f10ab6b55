/*
 * Keeps up to a given number of child processes busy until each job has ended. One loop starts
 * jobs while there is room, collects a finished child if there is one, and otherwise redraws the
 * progress and sleeps briefly. The children report nothing directly: progress is read from the
 * stats files they are writing.
 */
#include "app/balance/BalanceRunner.h"

#include <sys/wait.h>

#include <fstream>
#include <map>
#include <thread>

#include "app/balance/ChildProcess.h"
#include "app/balance/ProgressBar.h"
#include "platform/content/ContentFiles.h"

namespace {
std::vector<std::string> Arguments(const std::string& self, const BalanceJob& job) {
    // Every run plays the content this one was given.
    return {self,       "sim",    "--autoplay", "--fresh-save", "--policy", job.policy,
            "--levels", "1-" + std::to_string(job.lastLevel),  "--seed",   std::to_string(job.seed),
            "--stats",  job.statsPath, "--content", ContentFiles::Root()};
}

// Level rows written so far by a running or finished job.
int LevelsIn(const std::string& statsPath) {
    // A job that has not created its file yet counts as 0 levels, since the first read fails.
    std::ifstream in(statsPath);
    std::string line;
    int levels = 0;
    while (std::getline(in, line))
        if (line.find("\"row\":\"level\"") != std::string::npos) ++levels;
    return levels;
}
}  // namespace

bool RunBalanceJobs(const std::vector<BalanceJob>& jobs, int parallel, std::vector<std::string>& failed, std::string& error) {
    const std::string self = SelfPath();
    // Maps each child's process id to its index in jobs, which leads from an exit back to its
    // files.
    std::map<pid_t, size_t> running;
    ProgressBar bar(static_cast<int>(jobs.size()));
    size_t next = 0;
    int done = 0, levelsDone = 0;
    while (done < static_cast<int>(jobs.size())) {
        while (next < jobs.size() && static_cast<int>(running.size()) < parallel) {
            const pid_t pid = SpawnProcess(Arguments(self, jobs[next]), jobs[next].logPath, error);
            if (pid < 0) return false;
            running[pid] = next++;
        }
        int status = 0;
        // Does not block, so the bar keeps moving while the children play.
        const pid_t finished = waitpid(-1, &status, WNOHANG);
        if (finished > 0 && running.count(finished)) {
            const BalanceJob& job = jobs[running[finished]];
            running.erase(finished);
            ++done;
            levelsDone += LevelsIn(job.statsPath);
            // Exit 1 only means a level was lost; anything else is a broken run.
            if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) failed.push_back(job.logPath);
            // Goes straight back to refill the free slot and collect further exits, without
            // drawing or sleeping.
            continue;
        }
        // Finished jobs are counted once in levelsDone; only running ones are read again for each
        // redraw. With 12 levels done and two runs at 2 and 3, the bar shows 17.
        int levels = levelsDone;
        for (const auto& [pid, index] : running) levels += LevelsIn(jobs[index].statsPath);
        bar.Show(done, levels);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    bar.Finish(done, levelsDone);
    return true;
}
