#pragma once
// A turret offers the player an interaction (Enable true, with its button image and action), or
// withdraws it (only Owner set, the rest empty).
#include <functional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Handle.h"

struct InteractData {
    Handle<GameObject> Owner;
    std::string ButtonSprite;  // sprite name under content/sprites; empty for none
    bool Enable = false;
    std::function<void()> OnClick;  // may be empty
};
