#pragma once
// A text label drawn inside its rectangle. fontSize is in canvas units (pixels = fontSize x scale).
// Labels let pointers through by default, so a caption never blocks the button under it.
#include <string>

#include "platform/ui/Graphic.h"

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 36.f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
};
