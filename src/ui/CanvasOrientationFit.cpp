#include "ui/CanvasOrientationFit.h"

#include "platform/Screen.h"
#include "platform/ui/Canvas.h"

void CanvasOrientationFit::Awake() {
    _canvas = GetComponent<Canvas>();
    Fit();
}

void CanvasOrientationFit::LateUpdate() { Fit(); }

void CanvasOrientationFit::Fit() {
    if (_canvas) _canvas->matchWidthOrHeight = Screen::width() > Screen::height() ? 1.f : 0.f;
}
