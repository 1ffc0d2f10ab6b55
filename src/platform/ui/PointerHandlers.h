#pragma once
// Handlers a component implements to receive pointer events. Delivery: the top-most UI element under
// the pointer is found, then the first component implementing the handler on it or its parents.
//   down: the pointer went down over it; drag: it moved while held (to the component that took the
//   down's drag); up: the pointer that went down over it was lifted (wherever it is now);
//   click: lifted over the same element that took the down.
#include "platform/ui/PointerEventData.h"

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};
