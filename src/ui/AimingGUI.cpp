#include "ui/AimingGUI.h"

#include <algorithm>

#include "core/ServiceLocator.h"
#include "core/Signal.h"
#include "core/signals/FailGUIData.h"
#include "core/signals/WonGUIData.h"
#include "platform/Screen.h"
#include "platform/input/InputDevices.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "util/View.h"

void AimingGUI::Register() { ServiceLocator::Current()->Register<IAimingGUI>(this); }

void AimingGUI::DeclareSignals(SignalHandlers& h) {
    h.On(this, &AimingGUI::OnEnableGUI);
    h.On(this, &AimingGUI::OnDisableGUI);
}

void AimingGUI::Awake() { _startPosition = ScreenPosition(); }

Vec3 AimingGUI::ScreenPosition() const {
    if (!_aim) return Vec3(0.f);
    return Vec3(_aim->ScreenPivot(), _aimZ);
}

void AimingGUI::SetAimPosition(Vec3 screen) {
    if (!_aim) return;
    const UiMapping mapping = _aim->ScreenMapping();
    _aim->anchoredPosition += (Vec2(screen) - _aim->ScreenPivot()) / mapping.scale;
    _aimZ = screen.z;
}

Vec3 AimingGUI::PointerPosition() { return Vec3(InputDevices::Current().pointerPosition(), 0.f); }

void AimingGUI::Enable() {
    _isActive = true;
    // Shown first: the panel's first activation is what awakens this and records the start.
    if (_view) _view->Enable();
    if (_image) _image->SetEnabled(true);
    SetAimPosition(_startPosition);
}

void AimingGUI::Disable() {
    _isActive = false;
    if (_view) _view->Disable();
    if (_image) _image->SetEnabled(false);
}

void AimingGUI::OnPointerDown(const PointerEventData&) { _offset = ScreenPosition() - PointerPosition(); }

void AimingGUI::OnDrag(const PointerEventData&) {
    if (!_isActive) return;
    const Vec3 p = PointerPosition();
    const float x = std::clamp(p.x + _offset.x, 0.f, static_cast<float>(Screen::width()));
    const float y = std::clamp(p.y + _offset.y, 0.f, static_cast<float>(Screen::height()));
    SetAimPosition({x, y, p.z + _offset.z});
}

void AimingGUI::OnEnableGUI(const WonGUIData&) { Disable(); }
void AimingGUI::OnDisableGUI(const FailGUIData&) { Disable(); }
