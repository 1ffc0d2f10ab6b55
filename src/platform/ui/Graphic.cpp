/*
 * Looks the rectangle up on its own object at each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }
