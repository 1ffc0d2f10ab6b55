#pragma once
// Receives a UI pointer event: the pointer that went down over it moved while held.
#include "platform/ui/PointerEventData.h"

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};
