#pragma once
// Receives a UI pointer event: the pointer went down and up over the same element.
#include "platform/ui/PointerEventData.h"

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};
