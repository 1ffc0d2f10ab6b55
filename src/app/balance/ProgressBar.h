#pragma once
// A one-line progress bar on the terminal, redrawn in place:
//   [##########..........]  12/40 runs  37 levels  0:42
#include <chrono>
#include <string>

class ProgressBar {
public:
    explicit ProgressBar(int total);
    // Redraws when the figures change (on a terminal also the clock, at most every half second);
    // into a log, only when a run finishes.
    void Show(int done, int levels, bool force = false);
    // Draws the final state and ends the line.
    void Finish(int done, int levels);
    // The text of the bar (tests read it).
    static std::string Line(int done, int total, int levels, double seconds, int width = 30);

private:
    int _total;
    bool _terminal;
    int _shownDone = -1, _shownLevels = -1;
    std::chrono::steady_clock::time_point _start, _lastDraw;
};
