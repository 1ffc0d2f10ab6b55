#pragma once
// Helpers for tests that build a small UI and touch it through the input devices, as a finger would.
//   auto* canvas = UiFixture::Canvas(w.scene());
//   auto* button = UiFixture::Rect(w.scene(), "Buy", canvas, {0, 0}, {200, 100});
//   UiFixture::Tap(w, {540, 960});
#include <string>

#include "support/TestWorld.h"
#include "platform/Screen.h"
#include "platform/input/InputDevices.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace UiFixture {
// A root canvas at 1 pixel per unit on a screen of the given size.
inline GameObject* Canvas(Scene& scene, Vec2 screen = {1080, 1920}, const std::string& name = "Canvas") {
    Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    GameObject* go = scene.CreateObject(name);
    go->AddComponent<RectTransform>();
    auto* c = go->AddComponent<::Canvas>();
    c->scaleMode = CanvasScaleMode::ConstantPixelSize;
    c->scaleFactor = 1.f;
    return go;
}

// A centred-anchor rectangle with an Image that takes pointers.
inline GameObject* Rect(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchoredPosition, Vec2 size) {
    GameObject* go = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchoredPosition = anchoredPosition;
    rt->sizeDelta = size;
    go->AddComponent<Image>();
    return go;
}

inline void Down(TestWorld& w, Vec2 p, int finger = 0) {
    InputDevices::Current().touchscreen.TouchDown(finger, p);
    w.Frame();
}
inline void Move(TestWorld& w, Vec2 p, int finger = 0) {
    InputDevices::Current().touchscreen.TouchMove(finger, p);
    w.Frame();
}
inline void Up(TestWorld& w, Vec2 p, int finger = 0) {
    InputDevices::Current().touchscreen.TouchUp(finger, p);
    w.Frame();
}
// Finger down in one frame, up in the next.
inline void Tap(TestWorld& w, Vec2 p, int finger = 0) {
    Down(w, p, finger);
    Up(w, p, finger);
}
}  // namespace UiFixture
