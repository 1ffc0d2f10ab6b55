/*
 * Formats and draws the progress of a batch on the error stream. Show compares the new figures
 * with those last drawn to decide whether to redraw, and Finish forces a last draw.
 */
#include "app/balance/ProgressBar.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

ProgressBar::ProgressBar(int total)
    : _total(total), _terminal(isatty(STDERR_FILENO) != 0), _start(std::chrono::steady_clock::now()), _lastDraw(_start) {}

std::string ProgressBar::Line(int done, int total, int levels, double seconds, int width) {
    // Rounds down: 12 of 40 runs at width 30 fill 9 places. An empty batch shows a full bar.
    const int filled = total > 0 ? std::clamp(done * width / total, 0, width) : width;
    char tail[96];
    const int s = static_cast<int>(seconds);
    std::snprintf(tail, sizeof tail, "] %3d/%d runs  %d levels  %d:%02d", done, total, levels, s / 60, s % 60);
    return "[" + std::string(static_cast<size_t>(filled), '#') + std::string(static_cast<size_t>(width - filled), '.') + tail;
}

void ProgressBar::Show(int done, int levels, bool force) {
    const auto now = std::chrono::steady_clock::now();
    // The shown figures start at -1, so the first call draws.
    const bool changed = done != _shownDone || (_terminal && levels != _shownLevels);
    const bool tick = _terminal && now - _lastDraw >= std::chrono::milliseconds(500);
    if (!force && !changed && !tick) return;
    _lastDraw = now;
    _shownDone = done;
    _shownLevels = levels;
    const double seconds = std::chrono::duration<double>(now - _start).count();
    // The carriage return overwrites the line on a terminal; a log gets a new line each time.
    std::fprintf(stderr, _terminal ? "\r%s" : "%s\n", Line(done, _total, levels, seconds).c_str());
    std::fflush(stderr);
}

void ProgressBar::Finish(int done, int levels) {
    Show(done, levels, true);
    if (_terminal) std::fprintf(stderr, "\n");
}
