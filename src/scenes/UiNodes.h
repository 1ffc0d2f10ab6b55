#pragma once
// Building blocks for screen-space UI made in code: canvases, rect nodes and bold text labels.
//
// Layout rules every screen follows, so it fits portrait, landscape, fullscreen and notched phones:
// - A screen canvas covers the safe area; its short side is 1080 canvas units, the long side is longer
//   (1920 on a 9:16 phone), whichever way the screen is turned.
// - Anchor each element to the corner, edge or centre it belongs to, and keep it, with its neighbours
//   on that edge, inside a 1080 x 1080 box: then it is on screen at any shape.
// - The top StatusBand units hold the money, the level and the settings button. A panel over the play
//   area (win, fail, settings, upgrades) is centred PanelCentreY below the middle and at most
//   PanelMaxHeight tall, so it stays below that band even where the short side is the height.
// - Areas that span the screen (touch areas, shades) stretch with anchors instead of a fixed size.
#include <string>

#include "platform/Math.h"

class Canvas;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;

struct UiNodes {
    // The canvas's short side, in canvas units.
    static constexpr float ShortSide = 1080.f;
    static constexpr float StatusBand = 300.f;
    static constexpr float PanelCentreY = -StatusBand / 2.f;
    static constexpr float PanelMaxHeight = ShortSide - StatusBand - 20.f;

    Scene& scene;

    // A root canvas scaled by the rules above; with `fitSafeArea` false it covers the whole screen
    // (for shades that must reach under a notch).
    Canvas* ScreenCanvas(const char* name, int sortingOrder, bool fitSafeArea = true);
    // A rect anchored at one point of its parent (null: a root object).
    RectTransform* Node(const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size);
    // Stretches over the whole parent.
    RectTransform* Fill(const char* name, GameObject* parent);
    // A plain coloured (or sprite) image over the rect.
    Image* Picture(RectTransform* r, Vec4 color, const char* sprite = "");
    // Stretches between two anchor points of its parent.
    RectTransform* Stretch(const char* name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax);
    Text* Label(GameObject* parent, const char* name, Vec2 position, Vec2 size, const std::string& text, float fontSize,
                Vec4 color = Vec4(1.f));
};
