#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ui/UiModule.h"

float Canvas::ScaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
    const float w = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float h = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    return std::exp2(Math::Lerp(w, h, Math::Clamp01(matchWidthOrHeight)));
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform().parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

UiRect Canvas::RootRect() const {
    const float s = ScaleFactor();
    const Vec2 size(static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s);
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    const Vec2 pivot = rt ? rt->pivot : Vec2(0.5f);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

UiMapping Canvas::RootMapping() const {
    const float s = ScaleFactor();
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    const Vec2 pivot = rt ? rt->pivot : Vec2(0.5f);
    UiMapping m;
    m.offset = pivot * Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    m.scale = Vec2(s);
    return m;
}

void Canvas::Awake() { scene()->Module<UiModule>().Register(this); }

void Canvas::OnDestroy() {
    if (auto* ui = scene()->FindModule<UiModule>()) ui->Unregister(this);
}
