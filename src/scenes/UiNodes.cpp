/*
 * Creates scene objects with rect transforms and puts images, text or a canvas on them. Everything
 * goes through Node, so anchoring is set in one place; the scene owns the objects and callers
 * adjust the returned component.
 */
#include "scenes/UiNodes.h"

#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

RectTransform* UiNodes::Node(const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* go = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
    auto* rect = go->AddComponent<RectTransform>();
    // Both anchors are one point, which makes sizeDelta the rect's actual size.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

RectTransform* UiNodes::Fill(const char* name, GameObject* parent) { return Stretch(name, parent, {0.f, 0.f}, {1.f, 1.f}); }

RectTransform* UiNodes::Stretch(const char* name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax) {
    // With zero offset and size the edges lie exactly on the anchors. Node sets both anchors to
    // anchorMin, so anchorMax must come afterwards.
    RectTransform* r = Node(name, parent, anchorMin, {0.f, 0.f}, {0.f, 0.f});
    r->anchorMax = anchorMax;
    return r;
}

Image* UiNodes::Picture(RectTransform* r, Vec4 color, const char* sprite) {
    auto* image = r->gameObject()->AddComponent<Image>();
    image->color = color;
    image->sprite = sprite;
    return image;
}

Canvas* UiNodes::ScreenCanvas(const char* name, int sortingOrder, bool fitSafeArea) {
    auto* canvas = Fill(name, nullptr)->gameObject()->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->screenMatchMode = CanvasScreenMatchMode::Expand;
    // A square reference with Expand scales by the smaller ratio: 1440 x 2560 gives min(1.33,
    // 2.37), so the canvas measures 1080 x 1920.
    canvas->referenceResolution = {ShortSide, ShortSide};
    canvas->fitSafeArea = fitSafeArea;
    return canvas;
}

Text* UiNodes::Label(GameObject* parent, const char* name, Vec2 position, Vec2 size, const std::string& text,
                     float fontSize, Vec4 color) {
    RectTransform* r = Node(name, parent, {0.5f, 0.5f}, position, size);
    auto* t = r->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->bold = true;
    return t;
}
