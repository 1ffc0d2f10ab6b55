#pragma once
// Keeps the upgrade screens readable in both orientations. Portrait: the canvas matches the
// 1080 x 1920 reference width and the screens fill it. Landscape: the canvas matches a 1440
// reference height (panels laid out for portrait keep a readable size and fit the short side) and
// the canvas's child nodes (one per screen) take the right part of it, leaving the player in view.
#include "platform/Component.h"

class Canvas;

class CanvasOrientationFit : public Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    void Fit();
    Canvas* _canvas = nullptr;
};
