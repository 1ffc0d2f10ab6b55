#pragma once
// Keeps a canvas laid out for the 1080 x 1920 portrait reference readable in both orientations:
// portrait matches the reference width, landscape the reference height, so panels keep their
// proportions and fit on screen either way.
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
