#pragma once
// Level progress for the progress bar: whether to show it, the fraction done (0 to 1) and the
// numbers of this and the next level.
#include "framework/ISignal.h"

struct UiProgressData : ISignal {
    bool IsActiveView = false;
    float ProgressProc = 0.f;
    int CurrentLevel = 0;
    int NextLevel = 0;
};
