#pragma once
// The root of a UI tree: a screen-space canvas. Put it on an object together with a RectTransform;
// the canvas covers the whole screen and children lay out inside it.
// Scale factor: ConstantPixelSize uses `scaleFactor` as set; ScaleWithScreenSize derives it from the
// reference resolution: MatchWidthOrHeight blends the width and height ratios logarithmically by
// matchWidthOrHeight (0 = match width, 1 = match height); Expand takes the smaller ratio, so the
// canvas is at least the reference size both ways and a layout made for it fits any screen shape.
// With fitSafeArea (the default) the canvas covers the screen's safe area (Screen::safeArea) instead
// of the whole screen, and the ratios are taken from that area.
// Canvases draw and take pointers in sortingOrder (higher on top).
// A Canvas below another Canvas is laid out as a plain node of the outer tree.
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class CanvasScreenMatchMode { MatchWidthOrHeight, Expand };

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    // Screen-space-camera mode: the camera the canvas renders with (the canvas still fills the screen).
    Handle<Component> worldCamera;
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080.f, 1920.f};
    CanvasScreenMatchMode screenMatchMode = CanvasScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.f;
    bool fitSafeArea = true;
    float scaleFactor = 1.f;  // ConstantPixelSize only; read the effective value with ScaleFactor()

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // True when no Canvas is above it.
    bool isRootCanvas() const;
    UiRect RootRect() const;        // the covered area in canvas units, origin at the canvas's pivot
    UiMapping RootMapping() const;  // canvas units to screen pixels

    // The part of the screen the canvas covers, in pixels.
    ScreenArea Area() const;

    void Awake() override;
    void OnDestroy() override;
};
