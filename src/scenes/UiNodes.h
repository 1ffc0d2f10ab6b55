#pragma once
// Building blocks for screen-space UI made in code: rect nodes and bold text labels, in canvas
// units of the 1080 x 1920 portrait reference screen.
#include <string>

#include "platform/Math.h"

class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;

struct UiNodes {
    Scene& scene;

    // A rect anchored at one point of its parent (null: a root object).
    RectTransform* Node(const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size);
    // Stretches over the whole parent.
    RectTransform* Fill(const char* name, GameObject* parent);
    // A plain coloured (or sprite) image over the rect.
    Image* Picture(RectTransform* r, Vec4 color, const char* sprite = "");
    Text* Label(GameObject* parent, const char* name, Vec2 position, Vec2 size, const std::string& text, float fontSize,
                Vec4 color = Vec4(1.f));
};
