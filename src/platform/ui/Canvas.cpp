/*
 * Works out how canvas units map to screen pixels, and registers the canvas with the scene's
 * UiModule from Awake to OnDestroy. Area picks the screen rectangle and ScaleFactor derives pixels
 * per unit from it. RootRect and RootMapping must use the same pivot and scale, so that the
 * rectangle, once scaled and offset, covers the area exactly.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/UiModule.h"

ScreenArea Canvas::Area() const {
    if (fitSafeArea) return Screen::safeArea();
    return {0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Canvas::ScaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
    const ScreenArea area = Area();
    // Blending logarithms treats doubling and halving evenly: ratios of 2 and 0.5 give 1 and -1,
    // which at a match of 0.5 blend to 0, a factor of 1.
    const float w = std::log2(area.width / referenceResolution.x);
    const float h = std::log2(area.height / referenceResolution.y);
    if (screenMatchMode == CanvasScreenMatchMode::Expand) return std::exp2(std::min(w, h));
    return std::exp2(Math::Lerp(w, h, Math::Clamp01(matchWidthOrHeight)));
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform().parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

UiRect Canvas::RootRect() const {
    const ScreenArea area = Area();
    const Vec2 size = Vec2(area.width, area.height) / ScaleFactor();
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    const Vec2 pivot = rt ? rt->pivot : Vec2(0.5f);
    // The origin sits at the pivot: a size of 800 x 600 with a centred pivot starts at (-400,
    // -300).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

UiMapping Canvas::RootMapping() const {
    const float s = ScaleFactor();
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    const Vec2 pivot = rt ? rt->pivot : Vec2(0.5f);
    UiMapping m;
    const ScreenArea area = Area();
    m.offset = Vec2(area.x, area.y) + pivot * Vec2(area.width, area.height);
    m.scale = Vec2(s);
    return m;
}

void Canvas::Awake() { scene()->Module<UiModule>().Register(this); }

void Canvas::OnDestroy() {
    // Unregisters only if the module is found, since the lookup can return null.
    if (auto* ui = scene()->FindModule<UiModule>()) ui->Unregister(this);
}
