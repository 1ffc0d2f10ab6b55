#pragma once
// Base of the drawable UI elements (Image, Text). Drawn when its component is enabled and its object
// active; takes pointers when raycastTarget is set. The object needs a RectTransform.
#include "platform/Component.h"
#include "platform/Math.h"

class RectTransform;

class Graphic : public Component {
public:
    Vec4 color{1.f, 1.f, 1.f, 1.f};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
};
