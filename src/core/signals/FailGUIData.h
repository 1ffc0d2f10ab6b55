#pragma once
// The level is lost: shows the fail screen; its button runs OnClickNext (reloads the level).
#include <functional>

struct FailGUIData {
    std::function<void()> OnClickNext;  // may be empty
};
