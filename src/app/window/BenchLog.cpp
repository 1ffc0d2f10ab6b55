/*
 * Keeps one sample per measured frame in five parallel lists and reduces each list to its median
 * when the summary line is printed.
 */
#include "app/window/BenchLog.h"

#include <algorithm>
#include <cstdio>

#include "app/DebugOverlay.h"

namespace {
// Takes the list by value because sorting reorders it and Print is const. Samples 9, 1, 3, 2 sort
// to 1, 2, 3, 9 and give 2.5, the mean of the middle two; an empty list gives 0 instead of
// indexing out of range.
double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}
}  // namespace

void BenchLog::Add(const FrameTimes& t, double mainCpuMs, double processCpuMs) {
    _frame.push_back(t.frame);
    _simulation.push_back(t.simulation);
    _prepare.push_back(t.prepare);
    _mainCpu.push_back(mainCpuMs);
    _processCpu.push_back(processCpuMs);
}

void BenchLog::Print(const std::string& scene, int w, int h, int drawCalls) const {
    std::printf("ironhaul: bench %s at %dx%d over %d frames: median frame %.2f ms, median game tick %.3f ms, "
                "median prepare %.3f ms, %d draw calls; "
                "CPU per frame: main thread %.2f ms, all threads %.2f ms\n",
                scene.c_str(), w, h, static_cast<int>(_frame.size()), Median(_frame), Median(_simulation),
                Median(_prepare), drawCalls, Median(_mainCpu), Median(_processCpu));
}
