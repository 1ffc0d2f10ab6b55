/*
 * Fits the canvas again after every frame's updates, so a rotated or resized screen is picked up
 * without an event.
 */
#include "ui/CanvasOrientationFit.h"

#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"

void CanvasOrientationFit::Awake() {
    _canvas = GetComponent<Canvas>();
    Fit();
}

void CanvasOrientationFit::LateUpdate() { Fit(); }

void CanvasOrientationFit::Fit() {
    // A square screen counts as portrait.
    const bool landscape = Screen::width() > Screen::height();
    if (_canvas) {
        _canvas->referenceResolution = landscape ? Vec2(1920.f, 1440.f) : Vec2(1080.f, 1920.f);
        _canvas->matchWidthOrHeight = landscape ? 1.f : 0.f;
    }
    // Only the left anchor moves: with a right anchor of 1, a screen covers the right 58% in
    // landscape.
    for (Transform* child : transform().children())
        if (auto* rect = child->gameObject()->GetComponent<RectTransform>()) rect->anchorMin = {landscape ? 0.42f : 0.f, 0.f};
}
