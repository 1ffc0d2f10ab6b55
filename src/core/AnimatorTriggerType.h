#pragma once
// When an AnimatorTriggerEvent announces its id. 32-bit.
#include <cstdint>

enum class AnimatorTriggerType : int32_t {
    StateEnter = 0,      // when the state is entered
    StateExit = 1,       // when the state is left
    NormalizedTime = 2,  // once per entry, when the playback first passes _time
};
