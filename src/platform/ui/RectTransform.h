#pragma once
// A rectangle node of the UI tree, laid out inside the nearest RectTransform among its parents.
// Units are canvas units: screen pixels divided by the canvas's scale factor; y points up.
//   anchorMin / anchorMax: fractions of the parent rectangle the element is attached to
//   pivot: the element's own reference point, as a fraction of its size
//   anchoredPosition: the pivot's offset from the anchor reference point (anchors lerped by pivot)
//   sizeDelta: size added to the anchor box (equal anchors: the plain size)
// The object's Transform adds to this: its local position (x, y) is an extra offset in canvas units
// (tweens move UI elements that way) and its local scale (x, y) scales the element about its pivot.
// The root of a tree is the RectTransform of a Canvas object: it covers the whole screen.
#include "platform/Component.h"
#include "platform/Math.h"

class Canvas;

// An axis-aligned rectangle: x, y is the bottom-left corner.
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 size() const { return {width, height}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// Maps a node's local coordinates (origin at its pivot) to screen pixels: screen = offset + scale * local.
struct UiMapping {
    Vec2 offset{0.f};
    Vec2 scale{1.f};
    Vec2 Apply(Vec2 local) const { return offset + scale * local; }
    Vec2 Inverse(Vec2 screen) const { return (screen - offset) / scale; }
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.f};
    Vec2 sizeDelta{100.f, 100.f};

    // The rectangle in local coordinates (origin at the pivot), canvas units.
    UiRect rect() const;
    Vec2 size() const { return rect().size(); }
    // The rectangle on screen, pixels, bottom-left origin.
    UiRect ScreenRect() const;
    // Where the pivot is on screen, pixels.
    Vec2 ScreenPivot() const;
    UiMapping ScreenMapping() const;

    // Screen pixels to this node's local coordinates (origin at the pivot). False when there is no
    // canvas above it (the point is then left unchanged).
    bool ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& localPoint) const;

    // The nearest RectTransform among the parents, or null.
    RectTransform* parentRect() const;
    // The Canvas on this object or its parents, or null.
    Canvas* canvas() const;

    // Layout against a parent of the given rect and mapping (used by the tree walk and by the above).
    UiRect LocalRectIn(const UiRect& parentLocalRect) const;
    UiMapping MappingIn(const UiRect& parentLocalRect, const UiMapping& parentMapping) const;
};
