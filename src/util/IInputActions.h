#pragma once
// Receiver of the "Input" map's events, hooked by PlayerInput::SetCallbacks.
#include "platform/input/InputCallbackContext.h"

class IInputActions {
public:
    virtual ~IInputActions() = default;
    virtual void OnMovement(const InputCallbackContext& context) = 0;
    virtual void OnInteract(const InputCallbackContext& context) = 0;
};
