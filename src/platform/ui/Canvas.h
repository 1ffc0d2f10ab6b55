#pragma once
// The root of a UI tree: a screen-space canvas. Put it on an object together with a RectTransform;
// the canvas covers the whole screen and children lay out inside it.
// Scale factor: ConstantPixelSize uses `scaleFactor` as set; ScaleWithScreenSize derives it from the
// reference resolution, blending the width and height ratios logarithmically by matchWidthOrHeight
// (0 = match width, 1 = match height). Canvases draw and take pointers in sortingOrder (higher on top).
// A Canvas below another Canvas is laid out as a plain node of the outer tree.
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/ui/RectTransform.h"

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    // Screen-space-camera mode: the camera the canvas renders with (the canvas still fills the screen).
    Handle<Component> worldCamera;
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080.f, 1920.f};
    float matchWidthOrHeight = 0.f;
    float scaleFactor = 1.f;  // ConstantPixelSize only; read the effective value with ScaleFactor()

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // True when no Canvas is above it.
    bool isRootCanvas() const;
    UiRect RootRect() const;        // the screen in canvas units, origin at the canvas's pivot
    UiMapping RootMapping() const;  // canvas units to screen pixels

    void Awake() override;
    void OnDestroy() override;
};
