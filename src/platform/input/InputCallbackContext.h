#pragma once
// What an action's started / performed / canceled listeners receive.
#include <string>

#include "platform/Math.h"

class InputAction;

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };
enum class InputActionType { Value, Button, PassThrough };

struct InputCallbackContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    Vec2 value{0.f};           // the action's value at this event
    std::string controlPath;   // the control that drove it ("" when canceled with no control)

    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
    template <class T>
    T ReadValue() const;
    bool ReadValueAsButton() const { return glm::length(value) >= 0.5f; }
};

template <>
inline float InputCallbackContext::ReadValue<float>() const {
    return value.y == 0.f ? value.x : glm::length(value);
}
template <>
inline Vec2 InputCallbackContext::ReadValue<Vec2>() const {
    return value;
}
