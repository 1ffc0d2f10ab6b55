#pragma once
// Applies to the whole subtree of its object: alpha multiplies the colours drawn, interactable false
// disables the buttons, blocksRaycasts false lets pointers pass through.
#include "platform/Component.h"

class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
