// ironhaul bench [Google Benchmark flags]
// Runs the benchmark binary built next to the game binary (ironhaul_bench), passing the flags through.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Command.h"

namespace {
std::filesystem::path BenchBinary() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the binary is looked for in the current directory.
    return (ec ? std::filesystem::path(".") : self.parent_path()) / "ironhaul_bench";
}
}  // namespace

CommandRun AddBenchCommand(CLI::App& app) {
    auto* sub = app.add_subcommand("bench", "Run the benchmarks (Google Benchmark flags pass through)");
    sub->allow_extras();
    return [sub] {
        const std::string binary = BenchBinary().string();
        std::vector<std::string> args{binary};
        for (const std::string& extra : sub->remaining()) args.push_back(extra);
        // Pointers are taken only once args is complete, because a growing vector could move its
        // strings; execv also needs the closing null.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // On success execv replaces this process and never returns, so the lines after it run only
        // on failure.
        execv(binary.c_str(), argv.data());
        std::fprintf(stderr, "ironhaul bench: cannot run %s: %s\n", binary.c_str(), std::strerror(errno));
        return 1;
    };
}
