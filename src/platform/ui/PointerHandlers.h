#pragma once
// The pointer handlers a component implements to receive UI pointer events. Delivery: the top-most
// UI element under the pointer is found, then the first component implementing the handler on it or
// its parents. Drags and the up go to the element that took the down; a click needs the up over the
// same element.
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
