#pragma once
// Per-frame timings of a --bench-frames run, printed as medians at the end.
#include <string>
#include <vector>

struct FrameTimes;

class BenchLog {
public:
    void Add(const FrameTimes& t, double mainCpuMs, double processCpuMs);
    void Print(const std::string& scene, int w, int h, int drawCalls) const;

private:
    std::vector<double> _frame, _simulation, _prepare, _mainCpu, _processCpu;
};
