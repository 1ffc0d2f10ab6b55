#pragma once
// World-space text (a purchase zone's price label). Lies in the object's local x/y plane reading
// along +x and facing -z, or faces the camera when `billboard` is set. Pure data.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

enum class TextAlignment { Left, Center, Right };

class TextRenderer : public Component {
public:
    std::string text;
    float fontSize = 1.f;                    // height of a line in world units, before the object's scale
    Vec4 color{1.f, 1.f, 1.f, 1.f};
    Vec4 outlineColor{0.f, 0.f, 0.f, 0.f};  // alpha 0: no outline
    TextAlignment alignment = TextAlignment::Center;
    Vec3 offset{0.f};                        // local offset of the text's anchor (middle of the line)
    bool billboard = false;
};
