#pragma once
// The level is won: shows the win screen; its button runs OnClickNext (loads the next level).
#include <functional>

struct WonGUIData {
    std::function<void()> OnClickNext;  // may be empty
};
