#pragma once
// Whether the pointer is over an interface element: a ray-cast-all of the active scene's UI tree at
// the current pointer position. The result list is shared and reused by every query (read it
// before the next call; main thread only).
#include <vector>

#include "platform/ui/UiModule.h"

class UiHelper {
public:
    // Every UI element under the pointer, top-most first; the same list object every time.
    static const std::vector<UiRaycastResult>& RaycastMouse();
    // True when at least one element under the pointer takes pointers.
    static bool IsOnUi();

private:
    static inline std::vector<UiRaycastResult> _results;
};
