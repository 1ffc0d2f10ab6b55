#pragma once
// A world-space image (a purchase zone's icon, the direction arrow). The quad lies in the object's
// local x/y plane and faces -z (rotate the object to lay it on the ground), or always faces the
// camera when `billboard` is set. Pure data; the desktop host draws it after the meshes.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class SpriteRenderer : public Component {
public:
    std::string sprite;              // file name under content/sprites/ without ".png"
    Vec2 size{1.f, 1.f};             // world units, before the object's scale
    Vec3 offset{0.f};                // local offset of the quad centre from the pivot
    Vec4 color{1.f, 1.f, 1.f, 1.f};  // multiplies the image
    bool billboard = false;
};
