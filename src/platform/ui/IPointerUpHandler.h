#pragma once
// Receives a UI pointer event: the pointer that went down over it was lifted, wherever it is now.
#include "platform/ui/PointerEventData.h"

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};
