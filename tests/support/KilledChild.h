#pragma once
// Runs `work` in a forked child that reports progress through `Ack(value)`, kills it with SIGKILL
// after a random delay, and returns every value the child acknowledged before it died.
// The child acknowledges a value only after the write it stands for has returned.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <thread>
#include <vector>

class KilledChild {
public:
    using Ack = std::function<void(int64_t)>;

    static std::vector<int64_t> Run(const std::function<void(const Ack&)>& work, std::mt19937& rng, int maxDelayMs) {
        int fds[2];
        if (pipe(fds) != 0) return {};
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const int out = fds[1];
            work([out](int64_t v) {
                if (write(out, &v, sizeof v) != sizeof v) _exit(3);
            });
            _exit(0);
        }
        close(fds[1]);
        std::vector<int64_t> acks;
        int64_t v;
        // Wait for the first acknowledgement so the kill lands inside the loop, not before it.
        if (read(fds[0], &v, sizeof v) == sizeof v) acks.push_back(v);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxDelayMs * 1000)(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        while (read(fds[0], &v, sizeof v) == sizeof v) acks.push_back(v);
        close(fds[0]);
        return acks;
    }
};
